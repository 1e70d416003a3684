#pragma once
// The dialogs local clients show in a window run instead of a platform's own sheet: over every
// screen, with a confirm and a cancel button. A dialog reports its answer once and removes itself;
// taken away unanswered (with its scene, or by its client), it reports a cancel.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Engine;
}

namespace Brisolo::Services {

class LocalDialog : public engine::Component {
    ENGINE_COMPONENT(LocalDialog, engine::Component)
public:
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Confirm();
    void Cancel();

protected:
    // The answer goes to `onAnswer`; a dialog shown again drops the earlier listener unanswered.
    void Listen(std::function<void(bool confirmed)> onAnswer) { onAnswer_ = std::move(onAnswer); }

private:
    void Report(bool confirmed);

    std::function<void(bool)> onAnswer_;
};

// Builds the overlay of `layout`, kept across scene switches (a switch under it must not drop the
// question), and answers its component of `type`. Null, logged for `who`, when the layout cannot be
// built or holds no such component.
engine::Component* OpenLocalLayout(engine::Engine& engine, const std::string& layout,
                                   const engine::TypeInfo& type, const std::string& who);

template <class Dialog>
Dialog* OpenLocalDialog(engine::Engine& engine, const std::string& layout, const std::string& who) {
    return static_cast<Dialog*>(OpenLocalLayout(engine, layout, Dialog::StaticType(), who));
}

}  // namespace Brisolo::Services
