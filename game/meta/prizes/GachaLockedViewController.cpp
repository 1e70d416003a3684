/*
 * Shows the locked notice with the star requirement filled in. GachaLockedViewController::Init
 * finds the GachaLockedView among its content's children and hands it the number, which goes into
 * the localized description as a parameter. The view binds its fields by name in Awake, which has
 * to come before Start, where the close button is wired to close this same controller.
 */
#include "game/meta/prizes/GachaLockedViewController.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationExtension.h"
#include "game/meta/prizes/screens/ScreenButtons.h"

namespace Brisolo::UI {

using LocalizationSystem::LocalizationExtension;

ENGINE_REGISTER_COMPONENT(GachaLockedView) {}
ENGINE_REGISTER_COMPONENT(GachaLockedViewController) {}

void GachaLockedView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("descriptionText", descriptionText);
    visitor.Field("closeButton", closeButton);
}

void GachaLockedView::Awake() {
    engine::BindFieldsByName(*this);
}

void GachaLockedView::Start() {
    WireButton(*this, closeButton, [] {
        PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_IN);
        if (auto* views = ViewManager::GetInstance())
            views->CloseViewController<GachaLockedViewController>(true);
    });
}

void GachaLockedView::Init(int levelReq) {
    // Without a bound text object there is nothing to fill. Otherwise a requirement of 12 reaches
    // the localized text as the parameter "level" with the value "12".
    if (!descriptionText) return;
    LocalizationExtension::SetLocalizedText(descriptionText.Get(), kDescriptionLocaleKey);
    LocalizationExtension::SetLocalizedParameter(descriptionText.Get(), kLevelParameter,
                                                 std::to_string(levelReq));
}

void GachaLockedViewController::Init(int unlockLevel) {
    if (viewContent)
        if (auto* view = viewContent->GetComponentInChildren<GachaLockedView>(true)) view->Init(unlockLevel);
}

}  // namespace Brisolo::UI
