/*
 * Clears a button's click listeners before subscribing the new action, so wiring the same button
 * twice leaves one listener.
 */
#include "game/frame/widgets/ButtonWiring.h"

namespace Brisolo::UI {

void WireButton(engine::Component& owner, const engine::Ref<engine::Button>& button,
                std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace Brisolo::UI
