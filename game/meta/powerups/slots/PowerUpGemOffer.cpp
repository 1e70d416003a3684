/*
 * Keeps the opener in the current engine's statics, where Install and Open look it up on each
 * call; installing again replaces the earlier opener, and installing an empty function brings back
 * the logged warning.
 */
#include "game/meta/powerups/slots/PowerUpGemOffer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Brisolo::UI::PowerUpGemOffer {
namespace {

struct Installed {
    std::function<void(std::int32_t)> open;
};

Installed& Hook() {
    return engine::Engine::Current().GetStatics().Get<Installed>();
}

}  // namespace

void Install(std::function<void(std::int32_t gems)> open) {
    Hook().open = std::move(open);
}

void Open(std::int32_t gems) {
    if (const auto& open = Hook().open) {
        open(gems);
        return;
    }
    engine::Log::Warning("Not enough gems ({} needed) and no gem offer to open", gems);
}

}  // namespace Brisolo::UI::PowerUpGemOffer
