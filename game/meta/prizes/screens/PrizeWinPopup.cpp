/*
 * Presents the prize just won and hands control back to the machine when it closes. On opening,
 * the controller finds the view, fills it from the wallet's currentPrizeInfo and starts the
 * reveal, so that record must be set before the popup opens. Sprites come through a callback and
 * restaurant models through a delayed routine, while the texts are set at once. The prize button
 * runs CloseView, which opens the tray behind, closes the popup and notifies GachaMachine.
 */
#include "game/meta/prizes/screens/PrizeWinPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationExtension.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/GachaViewController.h"
#include "game/meta/prizes/screens/GachaView.h"
#include "game/meta/prizes/screens/PrizeDisplay.h"
#include "game/meta/prizes/screens/ScreenButtons.h"
#include "game/progression/PlayerEconomyManager.h"

namespace Brisolo::UI {

using LocalizationSystem::LocalizationExtension;
using Managers::GachaPrizeType;

ENGINE_REGISTER_COMPONENT(PrizeView) {}

void PrizeView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("getPrizeButton", getPrizeButton);
    visitor.Field("trayPrizeImage", trayPrizeImage);
    visitor.Field("finalPrizeImage", finalPrizeImage);
    visitor.Field("prizeName", prizeName);
    visitor.Field("prizeAmount", prizeAmount);
    visitor.Field("unlockedText", unlockedText);
    visitor.Field("burst", burst);
    visitor.Field("restaurantUnlockLocaleKey", restaurantUnlockLocaleKey);
    visitor.Field("upgradableMaxLocaleKey", upgradableMaxLocaleKey);
}

void PrizeView::Awake() {
    engine::BindFieldsByName(*this, {"burst"});
}

void PrizeView::Start() {
    WireButton(*this, getPrizeButton, [this] { CloseView(); });
}

void PrizeView::SetData(const Managers::GachaPrizeSavedInfo& prizeInfo) {
    if (prizeName) LocalizationExtension::SetLocalizedText(prizeName.Get(), prizeInfo.prizeTitle);
    // The amount as credited: the energy prize shows its whole amount here as in the list.
    if (prizeAmount) prizeAmount->SetText(PrizeDisplay::AmountText(prizeInfo));
    if (prizeInfo.type == GachaPrizeType::Restaurant) {
        StartRoutine(LoadRestaurantLater(prizeInfo));
    } else if (auto* loader = AtlasSpriteLoader::GetInstance()) {
        // The sprite may come after the view is gone, so the callback tests a Ref instead of using
        // this.
        engine::Ref<PrizeView> self(this);
        loader->GetSprite(prizeInfo.atlasPath, prizeInfo.spriteName,
                          [self](const std::shared_ptr<const engine::Sprite>& sprite) {
                              if (!self) return;
                              if (self->trayPrizeImage)
                                  PrizeScreens::ShowSprite(*self->trayPrizeImage, sprite);
                              if (self->finalPrizeImage)
                                  PrizeScreens::ShowSprite(*self->finalPrizeImage, sprite);
                          });
    }
    // The amount and the unlock object are alternatives: an Ingredient hides the amount and shows
    // the unlock text with upgradableMaxLocaleKey, while Energy shows its amount.
    const bool unlock = PrizeDisplay::ShowsUnlockText(prizeInfo.type);
    if (prizeAmount) prizeAmount->gameObject().SetActive(!unlock);
    PrizeScreens::SetActive(unlockedText, unlock);
    if (unlock && unlockedText)
        if (auto* label = unlockedText->GetComponentInChildren<engine::Text>(true))
            LocalizationExtension::SetLocalizedText(label, prizeInfo.type == GachaPrizeType::Restaurant
                                                               ? restaurantUnlockLocaleKey
                                                               : upgradableMaxLocaleKey);
}

// The prize is taken by value because the coroutine outlives the call: after the wait, a reference
// to the caller's record could dangle or hold another prize.
engine::Routine PrizeView::LoadRestaurantLater(Managers::GachaPrizeSavedInfo prizeInfo) {
    co_await engine::Seconds(kRestaurantModelDelay);
    // Looked up after the wait, so a controller that is gone by then just leaves the picture
    // without a model. The load runs as the controller's routine rather than this view's.
    const ViewManager* views = ViewManager::GetInstance();
    auto* controller = views ? views->GetViewController<GachaViewController>() : nullptr;
    if (controller && finalPrizeImage)
        controller->StartRoutine(controller->LoadRestaurantObject(
            prizeInfo.restaurantId, &finalPrizeImage->gameObject(), prizeInfo.prizeTitle, {}));
}

void PrizeView::PlayReveal() {
    if (finalPrizeImage)
        if (auto* rect = finalPrizeImage->gameObject().GetComponent<engine::RectTransform>()) {
            // Tweens left from an earlier reveal would fight over the scale, so they are stopped
            // before it is reset. OutBack carries the picture slightly past full size and back
            // within 0.45 s.
            engine::Tweens().KillTweensOf(*rect, false);
            finalPrizeImage->gameObject().transform.localScale = {0.1f, 0.1f};
            engine::ScaleTo(*rect, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
        }
    if (burst) {
        engine::Tweens().KillTweensOf(burst->gameObject(), false);
        // From 0 each time, one turn of 360 degrees in 6 s is 60 degrees a second. Linear easing
        // and a restart at the same angle make the endless loop look seamless.
        burst->gameObject().transform.localRotation = 0;
        engine::RotateTo(burst->gameObject(), -360.0f, kBurstTurnSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

void PrizeView::CloseView() {
    const ViewManager* views = ViewManager::GetInstance();
    // currentGachaInfo is the prize UpdatePrize last put on a tray; ShowContent ignores a negative
    // index.
    if (auto* machine = views ? views->GetViewController<GachaViewController>() : nullptr)
        if (GachaView* machineView = machine->View())
            machineView->ShowContent(machineView->currentGachaInfo.collectedAtIndex);
    // Hides restaurant models loaded under the picture, which would otherwise show with the next
    // prize.
    if (finalPrizeImage)
        for (const auto& child : finalPrizeImage->gameObject().Children()) child->SetActive(false);
    if (auto* manager = ViewManager::GetInstance())
        manager->CloseViewController<PrizeWinViewController>(false);
    if (auto* machine = Managers::GachaMachine::GetInstance()) machine->OnPrizePopupClosed();
}

}  // namespace Brisolo::UI

ENGINE_REGISTER_COMPONENT(PrizeWinViewController) {}

Brisolo::UI::PrizeView* PrizeWinViewController::View() {
    // Found on first use and kept, so it makes no difference whether OnStart or OnOpen asks first.
    if (!prizeView && viewContent)
        prizeView = viewContent->GetComponentInChildren<Brisolo::UI::PrizeView>(true);
    return prizeView.Get();
}

void PrizeWinViewController::OnStart() {
    View();
}

void PrizeWinViewController::OnOpen() {
    Brisolo::UI::PrizeView* view = View();
    if (!view) return;
    if (const auto* wallet = Brisolo::Managers::PlayerEconomyManager::GetInstance())
        view->SetData(wallet->currentPrizeInfo);
    view->PlayReveal();
}

void PrizeWinViewController::OnClose() {
    // The burst's tween has no end of its own, so it is stopped here or it would keep running
    // behind the closed popup.
    if (prizeView && prizeView->burst) engine::Tweens().KillTweensOf(prizeView->burst->gameObject(), false);
}

void PrizeWinViewController::OpenAnimationView() {
    if (auto* views = Brisolo::ViewManager::GetInstance()) views->PopViewController<PrizeWinViewController>();
}
