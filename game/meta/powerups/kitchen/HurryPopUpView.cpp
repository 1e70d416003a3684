/*
 * Lets the player shorten the cook in one oven, found by index in the shared oven counter. The
 * index must be set before OnOpen, which fills in the price, the picture and the tip. Paying gems
 * finishes the cook at once, while the video path closes the popup first and touches the oven only
 * when the ad reports a reward.
 */
#include "game/meta/powerups/kitchen/HurryPopUpView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/kitchen/HurryUpPopUpViewController.h"
#include "game/meta/powerups/kitchen/KitchenPopups.h"
#include "game/meta/powerups/kitchen/SkillOven.h"
#include "game/meta/powerups/kitchen/SkillOvenCounter.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/services/ads/AdvertisementManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(HurryPopUpView) {
    type.Method("Hurry", &HurryPopUpView::Hurry);
    type.Method("WatchAd", &HurryPopUpView::WatchAd);
    type.Method("Close", &HurryPopUpView::Close);
}

void HurryPopUpView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("finishNowText", finishNowText);
    visitor.Field("SpeedUpText", SpeedUpText);
    visitor.Field("hcAmountText", hcAmountText);
    visitor.Field("HurryConfirmationButton", HurryConfirmationButton);
    visitor.Field("WatchButton", WatchButton);
    visitor.Field("closeButton", closeButton);
    visitor.Field("skillImage", skillImage);
    visitor.Field("ovenCounter", ovenCounter);
    visitor.Field("tip", tip);
}

void HurryPopUpView::Awake() {
    engine::BindFieldsByName(*this, {"ovenCounter"});
}

void HurryPopUpView::Start() {
    WireButton(*this, HurryConfirmationButton, [this] { Hurry(); });
    WireButton(*this, WatchButton, [this] { WatchAd(); });
    WireButton(*this, closeButton, [this] { Close(); });
}

namespace {

// Gives null for a missing counter, an index outside the list or an empty entry, so callers need
// just one test.
SkillOven* OvenAt(const engine::Ref<SkillOvenCounter>& counter, std::int32_t index) {
    if (!counter || index < 0 || index >= static_cast<std::int32_t>(counter->Ovens.size())) return nullptr;
    return counter->Ovens[static_cast<std::size_t>(index)].Get();
}

}  // namespace

// Called by the controller after it has stored the index and the tip position. Without a matching
// oven the picture stays as it was, but the price and tip are still updated.
void HurryPopUpView::OnOpen() {
    if (hcAmountText) hcAmountText->SetText(std::to_string(kHurryGems));
    if (SkillOven* oven = OvenAt(ovenCounter, index); oven && skillImage)
        skillImage->LoadSprite(AtlasSpriteLoader::SpriteAddress(oven->currentCookingSkillAtlasPath,
                                                                oven->currentCookingSkillName));
    PlaceTip(tip, tipCurrentXPos, index);
}

void HurryPopUpView::Hurry() {
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    // The state is checked at the moment of the press, since the cook may have ended while the
    // popup was open.
    SkillOven* oven = OvenAt(ovenCounter, index);
    // Gems buy only an unfinished cook.
    if (!economy || !oven || oven->currentState() != SkillOven::ESkillOvenState::Working) return;
    if (!economy->CheckCurrency(0, kHurryGems)) return;  // the shop is open
    // Payment comes after every check and right before the finish, so an early return costs no
    // gems.
    economy->RemoveHC(kHurryGems);
    oven->ConfirmFinishPreparing();
}

void HurryPopUpView::WatchAd() {
    Close();
    auto* ads = Managers::AdvertisementManager::GetInstance();
    if (!ads) return;
    // The ad's result arrives later, when this view may be gone, so the callback tests a Ref
    // instead of using a bare this.
    engine::Ref<HurryPopUpView> self(this);
    ads->ShowRewardedAD(
        [self](bool rewarded) {
            if (self) self->OnRewardEnd(rewarded);
        },
        std::string(kVideoPlacement));
}

void HurryPopUpView::Close() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<HurryUpPopUpViewController>(false);
}

// The oven is looked up again here, by the index held when the ad ends. An ad without a reward
// changes nothing.
void HurryPopUpView::OnRewardEnd(bool gotReward) {
    if (!gotReward) return;
    if (SkillOven* oven = OvenAt(ovenCounter, index)) oven->ConfirmADHurry(true);
}

}  // namespace Brisolo::UI
