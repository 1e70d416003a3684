/*
 * Shows the prize machine and keeps its trays, price line and currency counters in step with the
 * collected prizes and the wallet. InitTrays numbers the trays; UpdatePrize puts a collected prize
 * on the tray it was won at, refreshes the price line from GachaMachine and remembers the prize in
 * currentGachaInfo. The prize popup reads that record on closing to open the right tray through
 * ShowContent. Restaurant models load as routines of GachaViewController, other prizes as atlas
 * sprites through the tray.
 */
#include "game/meta/prizes/screens/GachaView.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationExtension.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/GachaViewController.h"
#include "game/meta/prizes/screens/PrizeDisplay.h"
#include "game/meta/prizes/screens/ScreenButtons.h"
#include "game/progression/PlayerEconomyManager.h"

namespace Brisolo::UI {

using Managers::GachaMachine;
using Managers::GachaPrizeType;

ENGINE_REGISTER_COMPONENT(GachaView) {
    type.Method("CloseView", &GachaView::CloseView);
    type.Method("OpenAvailablePrizesPopup", &GachaView::OpenAvailablePrizesPopup);
}

void GachaView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("trays", trays);
    visitor.Field("descriptionText", descriptionText);
    visitor.Field("closeButton", closeButton);
    visitor.Field("showPrizesButton", showPrizesButton);
    visitor.Field("hcText", hcText);
    visitor.Field("scText", scText);
    visitor.Field("scObject", scObject);
    visitor.Field("hcObject", hcObject);
}

void GachaView::Awake() {
    engine::BindFieldsByName(*this, {"trays"});
}

void GachaView::Start() {
    WireButton(*this, closeButton, [this] { CloseView(); });
    WireButton(*this, showPrizesButton, [this] { OpenAvailablePrizesPopup(); });
    Managers::PlayerEconomyManager::onEconomyChangeDelegate().Subscribe(*this, [this] { OnEconomyChange(); });
}

// Sets the counters straight to the wallet's amounts when the screen is enabled, while a later
// change goes through OnEconomyChange and sets a new goal instead.
void GachaView::OnEnable() {
    const auto* wallet = Managers::PlayerEconomyManager::GetInstance();
    if (!wallet) return;
    if (scText) scText->SetAmountText(wallet->ScAmount());
    if (hcText) hcText->SetAmountText(wallet->HcAmount());
}

void GachaView::OnEconomyChange() {
    const auto* wallet = Managers::PlayerEconomyManager::GetInstance();
    if (!wallet) return;
    if (scText) scText->SetNewAmountGoal(wallet->ScAmount());
    if (hcText) hcText->SetNewAmountGoal(wallet->HcAmount());
}

GachaViewController* GachaView::Controller() const {
    const ViewManager* views = ViewManager::GetInstance();
    return views ? views->GetViewController<GachaViewController>() : nullptr;
}

// Both bounds are tested as signed numbers before the cast, so -1 is refused rather than turned
// into a huge index. With five trays 0 to 4 pass and 5 is logged; an empty slot is refused the
// same way.
GachaTray* GachaView::Tray(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(trays.size()) ||
        !trays[static_cast<std::size_t>(index)]) {
        engine::Log::Error("The prize machine's screen has no tray {}", index);
        return nullptr;
    }
    return trays[static_cast<std::size_t>(index)].Get();
}

void GachaView::InitTrays() {
    for (std::size_t i = 0; i < trays.size(); ++i)
        if (trays[i]) trays[i]->Init(static_cast<std::int32_t>(i));
}

void GachaView::UpdatePrize(const Managers::GachaPrizeSavedInfo& gachaInfo, bool openTray) {
    if (!gachaInfo.collected) return;
    GachaTray* tray = Tray(gachaInfo.collectedAtIndex);
    if (!tray) return;
    // Stored once the tray is known to exist, since PrizeView::CloseView later uses this record's
    // collectedAtIndex to open it.
    currentGachaInfo = gachaInfo;
    // An earlier restaurant model is a child of this holder and would show together with the new
    // prize.
    PrizeScreens::HideChildren(tray->contentImage);
    if (gachaInfo.type == GachaPrizeType::Restaurant) {
        // The model arrives later, so the callback holds a Ref and tests it in case the tray has
        // gone. This branch opens the tray when the load calls back, whatever openTray says.
        engine::Ref<GachaTray> target(tray);
        LoadRestaurant(gachaInfo.restaurantId, tray->contentImage.Get(), gachaInfo.prizeTitle, [target] {
            if (target) target->ShowContent(true, true);
        });
    } else {
        tray->LoadPrizeSprite(gachaInfo.spriteName, gachaInfo.atlasPath);
        if (openTray) tray->ShowContent(true, false);
    }
    UpdateDescriptionText(AllPrizesCollected());
    tray->ScaleUp(PrizeDisplay::TrayScale(gachaInfo));
}

void GachaView::UpdateDescriptionText(bool allPrizesCollected) {
    const GachaMachine* machine = GachaMachine::GetInstance();
    if (!machine) return;
    const GachaConfig& config = machine->gachaConfig;
    const std::int32_t price = machine->CostToOpenNextTray();
    // The first match wins: a full machine hides any price, and a required video comes before the
    // cost. A price of 12 reaches the paid text and shows as "<sprite index=0>12"; the other cases
    // pass 0, which leaves the amount parameter unset.
    if (allPrizesCollected)
        UpdateDescriptionText(config.noMoreRewardLocalizationText, 0);
    else if (machine->MustToWatchVideoToUnlock())
        UpdateDescriptionText(config.videoRewardLocalizationText, 0);
    else if (price <= 0)
        UpdateDescriptionText(config.freeRewardLocalizationText, 0);
    else
        UpdateDescriptionText(config.paidRewardLocalizationText, price);
}

void GachaView::UpdateDescriptionText(const std::string& text, std::int32_t price) {
    if (!descriptionText) return;
    LocalizationSystem::LocalizationExtension::SetLocalizedText(descriptionText.Get(), text);
    if (price > 0)
        LocalizationSystem::LocalizationExtension::SetLocalizedParameter(descriptionText.Get(), kAmount,
                                                                         PrizeDisplay::PriceText(price));
}

bool GachaView::AllPrizesCollected() const {
    // Empty slots are skipped, so they don't hold back completion, and a list without trays counts
    // as complete.
    for (const auto& tray : trays)
        if (tray && !tray->prizeCollected) return false;
    return true;
}

void GachaView::ShowHideCoins(bool show) {
    PrizeScreens::SetActive(scObject, show);
    PrizeScreens::SetActive(hcObject, show);
}

void GachaView::ShowContent(std::int32_t trayIndex) {
    // A negative index returns here, before Tray would log it as an error.
    if (trayIndex < 0) return;
    if (GachaTray* tray = Tray(trayIndex)) tray->ShowContent(true, false);
}

void GachaView::LoadRestaurant(const std::string& restaurantId, engine::SceneObject* holder,
                               const std::string& prizeTitle, std::function<void()> callback) {
    // Without a controller the callback is dropped, so a tray waiting for it isn't opened by this
    // load.
    if (GachaViewController* controller = Controller())
        controller->StartRoutine(
            controller->LoadRestaurantObject(restaurantId, holder, prizeTitle, std::move(callback)));
}

void GachaView::CloseView() {
    const ViewManager* views = ViewManager::GetInstance();
    // Checked before the sound, so a refused tap does nothing at all.
    if (!views || views->IsViewOpened(GachaMachine::kVideoOfferView)) return;
    PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_IN);
    GachaViewController* controller = Controller();
    if (!controller) return;
    controller->CloseView(false);
    controller->RunCloseCallback();
}

void GachaView::OpenAvailablePrizesPopup() {
    PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_IN);
    if (auto* machine = GachaMachine::GetInstance()) machine->OpenAvailablePrizesPopup(true);
}

}  // namespace Brisolo::UI
