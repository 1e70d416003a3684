#pragma once
// The local social login's dialog in a window run: the made-up account the player would log in
// as, a note that nothing leaves the computer, and the log-in (confirm) and cancel buttons.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/services/clients/local/LocalDialog.h"

namespace Brisolo::Services {

class LocalSocialLoginDialog : public LocalDialog {
    ENGINE_COMPONENT(LocalSocialLoginDialog, LocalDialog)
public:
    engine::Ref<engine::Text> accountText;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void Show(const std::string& accountName, std::function<void(bool confirmed)> onAnswer);
};

}  // namespace Brisolo::Services
