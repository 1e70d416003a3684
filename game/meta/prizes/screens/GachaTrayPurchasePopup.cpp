/*
 * Asks for a yes before gems are spent on a pull. The controller opens with a GachaPullRequest in
 * its parameter, keeps the tray index and hands the amount to the view for the text. A yes closes
 * the popup and passes a callback to that close, where the controller is looked up again and pulls
 * through GachaMachine. The tray index links the opening to the pull, so it must survive the
 * close.
 */
#include "game/meta/prizes/screens/GachaTrayPurchasePopup.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationExtension.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/screens/PrizeDisplay.h"
#include "game/meta/prizes/screens/ScreenButtons.h"

namespace Brisolo::UI {

using LocalizationSystem::LocalizationExtension;

ENGINE_REGISTER_COMPONENT(GachaTrayPurchaseView) {}
ENGINE_REGISTER_COMPONENT(GachaTrayPurchaseViewController) {}

void GachaTrayPurchaseView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("yesButton", yesButton);
    visitor.Field("noButton", noButton);
    visitor.Field("descriptionText", descriptionText);
}

void GachaTrayPurchaseView::Awake() {
    engine::BindFieldsByName(*this);
}

void GachaTrayPurchaseView::Start() {
    WireButton(*this, yesButton, [] {
        PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_IN);
        auto* views = ViewManager::GetInstance();
        if (!views) return;
        // The pull waits in the close's callback. It captures nothing and looks the controller up
        // afresh, so a controller that is gone by then means no pull instead of a stale pointer.
        views->CloseViewController<GachaTrayPurchaseViewController>(true, [] {
            if (auto* manager = ViewManager::GetInstance())
                if (auto* popup = manager->GetViewController<GachaTrayPurchaseViewController>())
                    popup->RunCallBack();
        });
    });
    WireButton(*this, noButton, [] {
        PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_IN);
        if (auto* views = ViewManager::GetInstance())
            views->CloseViewController<GachaTrayPurchaseViewController>(true);
    });
}

void GachaTrayPurchaseView::UpdateDescriptionText(std::int32_t amount) {
    if (!descriptionText) return;
    LocalizationExtension::SetLocalizedText(descriptionText.Get(), kConfirmationLocaleKey);
    LocalizationExtension::SetLocalizedParameter(descriptionText.Get(), kAmountParameter,
                                                 PrizeDisplay::PriceText(amount));
}

void GachaTrayPurchaseViewController::OnOpen() {
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing.
    const auto* request = std::any_cast<Managers::GachaPullRequest>(&parameter);
    if (!request) {
        engine::Log::Error("The gem confirmation opened without its tray");
        // Clears the index of an earlier opening; with -1 a yes makes RunCallBack return without
        // pulling.
        trayIndex = -1;
        return;
    }
    trayIndex = request->trayIndex;
    Init(request->amount);
}

void GachaTrayPurchaseViewController::Init(std::int32_t amount) {
    if (viewContent)
        if (auto* view = viewContent->GetComponentInChildren<GachaTrayPurchaseView>(true))
            view->UpdateDescriptionText(amount);
}

void GachaTrayPurchaseViewController::RunCallBack() {
    if (trayIndex < 0) return;
    if (auto* machine = Managers::GachaMachine::GetInstance()) machine->NextPrize(trayIndex);
}

}  // namespace Brisolo::UI
