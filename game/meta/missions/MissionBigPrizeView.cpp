/*
 * Shows rewards as copies of a template item and passes the press of the collect button on to the
 * popup's controller. An opening hides the button, clears the old items and triggers the
 * animation; the items follow later through AddPrize, which brings the button back. Collecting
 * credits prizes through the controller unless the popup is display only, then closes the screen
 * and plays a last effect.
 */
#include "game/meta/missions/MissionBigPrizeView.h"

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/missions/MissionBigPrizeViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(MissionBigPrizeView) {
    type.Method("CollectPrize", &MissionBigPrizeView::CollectPrize);
}

void MissionBigPrizeView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("prizesParent", prizesParent);
    visitor.Field("prizeTemplate", prizeTemplate);
    visitor.Field("collectButton", collectButton);
    visitor.Field("anim", anim);
    visitor.Field("stageRewardText", stageRewardText);
    visitor.Field("rewardType", rewardType);
    visitor.Field("CustomReward", custom);
}

void MissionBigPrizeView::Awake() {
    engine::BindFieldsByName(*this, {"anim"});
}

void MissionBigPrizeView::Start() {
    if (collectButton) collectButton->onClick.Subscribe(*this, [this] { CollectPrize(); });
}

void MissionBigPrizeView::StartAnimation() {
    if (anim) anim->SetTrigger(openTrigger);
}

// An empty text still shows the object and leaves its label as it is, which is how the
// level-reward opening uses it.
void MissionBigPrizeView::ShowStageRewardText(const std::string& text) {
    if (!stageRewardText) return;
    stageRewardText->SetActive(true);
    if (text.empty()) return;
    if (auto* label = stageRewardText->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

void MissionBigPrizeView::EnableCollectButton(bool shown) {
    if (collectButton) collectButton->gameObject().SetActive(shown);
}

void MissionBigPrizeView::AddPrize(const std::string& atlas, const std::string& imageName,
                                   std::int32_t amount, const std::string& titleKey) {
    // Returning here also leaves the collect button hidden, since it is shown only after an item
    // has been created.
    if (!prizeTemplate || !prizesParent) return;
    MissionBigPrizeItem* item = engine::Instantiate(*prizeTemplate, prizesParent.Get());
    // Switched on explicitly, so the template itself can stay inactive in the scene.
    item->gameObject().SetActive(true);
    item->Init(atlas, imageName, amount, titleKey);
    EnableCollectButton(true);
}

void MissionBigPrizeView::ClearUIPrizes() {
    if (!prizesParent) return;
    for (const auto& child : prizesParent->Children()) {
        // Hidden before it is destroyed, so an old item cannot show beside the new ones even if
        // the destruction takes effect later.
        child->SetActive(false);
        engine::Destroy(child.get());
    }
}

void MissionBigPrizeView::CollectPrize() {
    SoundHook::Play("kSFXButtonIn");
    auto* views = ViewManager::GetInstance();
    auto* controller = views ? views->GetViewController<MissionBigPrizeViewController>() : nullptr;
    // With `custom` set the opener does the crediting, so both the callback and the controller's
    // crediting are skipped; running them would pay out whatever prizesData still holds from an
    // earlier mystery box.
    if (!custom && controller) {
        controller->InvokeCallback();
        controller->CollectBigPrize();
    }
    CloseView();
    // The effect is static and needs only the reward kind, so it can play after the controller has
    // been closed.
    MissionBigPrizeViewController::SwitchCollectEffect(rewardType,
                                                       MissionBigPrizeViewController::kClosingRate);
}

void MissionBigPrizeView::CloseView() {
    if (auto* views = ViewManager::GetInstance())
        views->CloseViewController(ViewType::Of<MissionBigPrizeViewController>(), false);
    // Only the level-reward opening shows this text; hiding it on closing keeps it out of the next
    // opening of another kind.
    if (stageRewardText) stageRewardText->SetActive(false);
}

}  // namespace Brisolo::UI
