/*
 * Runs the popup that ends a completed set. `OnOpen` takes the callback out of the controller's
 * parameter, and the confirm button closes the popup and hands over a step that runs that
 * callback.
 */
#include "game/meta/prizes/screens/AllGachaPrizesCollectedPopup.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/prizes/screens/ScreenButtons.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(AllGachaPrizesCollectedView) {}
ENGINE_REGISTER_COMPONENT(AllGachaPrizesCollectedViewController) {}

void AllGachaPrizesCollectedView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("confirmButton", confirmButton);
}

void AllGachaPrizesCollectedView::Awake() {
    engine::BindFieldsByName(*this);
}

void AllGachaPrizesCollectedView::Start() {
    WireButton(*this, confirmButton, [] {
        PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_IN);
        auto* views = ViewManager::GetInstance();
        if (!views) return;
        views->CloseViewController<AllGachaPrizesCollectedViewController>(true, [] {
            // Manager and popup are looked up afresh when the close reports back, so nothing is
            // held across it and a missing one just skips the callback.
            if (auto* manager = ViewManager::GetInstance())
                if (auto* popup = manager->GetViewController<AllGachaPrizesCollectedViewController>())
                    popup->RunCallBack();
        });
    });
}

void AllGachaPrizesCollectedViewController::OnOpen() {
    // The parameter must hold exactly a `std::function<void()>`; a bare lambda would not match. On
    // a mismatch the cast gives null and the earlier callback stays.
    if (const auto* given = std::any_cast<std::function<void()>>(&parameter)) callback = *given;
}

void AllGachaPrizesCollectedViewController::RunCallBack() {
    if (callback) callback();
}

}  // namespace Brisolo::UI
