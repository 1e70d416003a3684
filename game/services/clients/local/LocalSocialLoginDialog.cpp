/*
 * Shows which account would be logged in and passes the player's choice to the caller's callback
 * through Listen, inherited from the base dialog.
 */
#include "game/services/clients/local/LocalSocialLoginDialog.h"

#include "game/localization/LocalizationComponent.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalSocialLoginDialog) {}

void LocalSocialLoginDialog::VisitFields(engine::FieldVisitor& visitor) {
    LocalDialog::VisitFields(visitor);
    visitor.Field("accountText", accountText);
}

void LocalSocialLoginDialog::Show(const std::string& accountName,
                                  std::function<void(bool confirmed)> onAnswer) {
    // Listening comes before the text check, so a layout without an account text still delivers
    // its answer.
    Listen(std::move(onAnswer));
    if (!accountText) return;
    accountText->SetText(accountName);  // the bare name, where no texts are loaded
    // Where the text has a localization component, the localized line takes over, with the account
    // name as its argument.
    if (auto* account = accountText->gameObject().GetComponent<LocalizationSystem::LocalizationComponent>())
        account->UpdateText("SocialDialogAccountLocaleKey", {accountName});
}

}  // namespace Brisolo::Services
