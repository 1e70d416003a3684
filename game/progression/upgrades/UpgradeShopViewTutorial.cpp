// The upgrade shop's tutorial: steps from the authored recipe, the spotlight, the guide's balloon and
// the ends of the tutorial.
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/upgrades/HubPrestigeHooks.h"
#include "game/progression/upgrades/ShowObject.h"
#include "game/progression/upgrades/UpgradeFinishedViewController.h"
#include "game/progression/upgrades/UpgradeShopView.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Brisolo::UI {
namespace {

constexpr const char* kPlayLevelViewController = "PlayLevelViewController";
constexpr float kUpgradeButtonMoveTime = 0.01f;

void SendUsage(const std::string& eventName) {
    if (auto* analytics = Managers::AnalyticsManager::GetInstance())
        analytics->SendUsageAnalyticsEvents(eventName, {});
}

const char* Written(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Null before the first step and past the last one; NextStep takes the null as the sign that the
// tutorial is over.
const UpgradeTutorialStep* UpgradeShopView::CurrentStep() const {
    if (currentStep < 0 || static_cast<std::size_t>(currentStep) >= steps.size()) return nullptr;
    return &steps[static_cast<std::size_t>(currentStep)];
}

// Does nothing while the tutorial already runs. A recipe that fails to load leaves the steps as
// they were, and NextStep deals with an empty list.
void UpgradeShopView::PlayTutorial() {
    if (TutorialActive) return;
    TutorialActive = true;
    engine::Log::Info("Update Tutorial.");
    ShowObject(tutorialObjects, true);
    if (auto recipe = LoadAuthoredRecord<UpgradeTutorialRecipe>(upgradeTutorialRecipe))
        steps = std::move(recipe).Value().steps;
    SendUsage(GameConstants::TUTORIAL_UPGRADE_STARTED);
    NextStep();
    if (nextButton) {
        // Earlier subscriptions are dropped first, otherwise a second run of the tutorial would
        // advance two steps on one click.
        nextButton->onClick.Clear();
        nextButton->onClick.Subscribe(*this, [this] { NextStep(); });
    }
}

// Advances first and shows afterwards, so currentStep has to stand at -1 for steps[0] to appear.
// With five steps, the call that moves the index from 4 to 5 finds no step and finishes the
// tutorial.
void UpgradeShopView::NextStep() {
    ++currentStep;
    engine::Log::Info("Next Step");
    if (steps.empty()) {
        // No steps to show (the asset is missing or empty): the shop must not stay locked.
        if (TutorialActive) EndTutorialUnfinished();
        return;
    }
    if (const UpgradeTutorialStep* step = CurrentStep()) {
        // A step without the button waits for another trigger: FirstButton, UpgradeButton or the
        // permitted close.
        if (nextButton) nextButton->gameObject().SetActive(step->hasButton);
        ToggleInteractionOnAllSectionShops(false);
        // Index 1 is the second step. It addresses the first button of the first section, and
        // comes after the call above that switches off interaction in all sections.
        if (currentStep == 1) SetLockedUpgradableButtonForTutorial(0, 0, true);
        SetSpotlight(step->spotlightSize, step->spotlightFocus);
        SetText(step->conversationKey, step->isUpSide, step->isMiddleSide, step->isDownSide,
                step->isRightSide);
        return;
    }
    if (TutorialActive) FinishTutorial();
}

// Shared by both ends of the tutorial, which clear TutorialActive before calling it. The item is
// passed as a fresh copy, so the argument does not depend on currentUpgradable while OpenUpgrade
// runs.
void UpgradeShopView::ShowShopAgain() {
    ShowObject(tutorialObjects, false);
    ToggleInteractionOnAllSectionShops(true);
    // The item shown reads its real price again.
    for (SectionShop* shop : sectionShops())
        if (shop->currentUpgradable) shop->OpenUpgrade(Models::Upgradable(*shop->currentUpgradable), -1);
}

// The completed mark is set here and not in EndTutorialUnfinished, which is what separates the two
// ends. The mark makes HasTutorialToPlay answer false from then on.
void UpgradeShopView::FinishTutorial() {
    auto* player = Managers::PlayerManager::GetInstance();
    if (player) player->SetUpgradeTutorialComplete();
    TutorialActive = false;
    ShowShopAgain();
    engine::Log::Info("Upgrade tutorial finished.");
    SendUsage(GameConstants::TUTORIAL_UPGRADE_FINESHED);
    const ViewManager* views = ViewManager::GetInstance();
    // With the play-level screen open, no prestige effect is queued, even if one is wanted.
    if (views && views->IsViewOpened(ViewType(kPlayLevelViewController))) return;
    if (UpgradeFinishedView::PrestigeEffectWanted()) HubPrestigeHooks::QueuePrestigeEffect();
}

// Unlocks the shop without marking the tutorial complete, so HasTutorialToPlay can answer yes
// again as long as the restaurant has no saved upgrades.
void UpgradeShopView::EndTutorialUnfinished() {
    TutorialActive = false;
    ShowShopAgain();
    engine::Log::Warning("Upgrade tutorial left unfinished; it runs again at the next opening.");
}

// The flag lets one click count, so a repeated press cannot skip a step.
void UpgradeShopView::FirstButton() {
    if (firstButtonClicked) return;
    firstButtonClicked = true;
    NextStep();
}

// Presses outside the step that IsStep3 recognises are ignored and leave the flag unset, so an
// early press does not use up the one that counts.
void UpgradeShopView::UpgradeButton() {
    if (!IsStep3() || upgradeButtonClicked) return;
    upgradeButtonClicked = true;
    NextStep();
}

// More than a question: a permitted close also moves the tutorial on. A close is refused during
// the tutorial unless a purchase was refused or the current step points at the close button. If
// that step is the last, NextStep finishes the tutorial before the shop closes.
bool UpgradeShopView::TutorialAllowsClose() {
    if (!TutorialActive) return true;
    if (purchaseRefused) {
        EndTutorialUnfinished();
        return true;
    }
    const UpgradeTutorialStep* step = CurrentStep();
    if (!step || step->spotlightFocus != SpotlightObjects::CloseButton) return false;
    NextStep();
    return true;
}

void UpgradeShopView::ToggleInteractionOnAllSectionShops(bool value) {
    for (SectionShop* shop : sectionShops()) shop->ToggleAllButtonsInteraction(value);
}

// A shop index outside the list is ignored; the button index is passed on unchecked.
void UpgradeShopView::SetLockedUpgradableButtonForTutorial(int shopIndex, int buttonIndex, bool value) {
    const auto shops = sectionShops();
    if (shopIndex < 0 || static_cast<std::size_t>(shopIndex) >= shops.size()) return;
    shops[static_cast<std::size_t>(shopIndex)]->ToggleLockedButtonForTutorial(buttonIndex, value);
}

// Picks the object to highlight, then sets the animation, visibility, size and movement of the
// spotlight. A focus of None, or one whose object is not set, falls back to the shop's own object.
void UpgradeShopView::SetSpotlight(SpotlightSize size, SpotlightObjects focus) {
    engine::Log::Info("size: {} focus: {}", UpgradeTutorialNames::NameOf(size),
                      UpgradeTutorialNames::NameOf(focus));
    triggerName = UpgradeTutorialNames::TriggerOf(size);
    const engine::SceneObject* focusObject = &gameObject();
    switch (focus) {
        case SpotlightObjects::None:
            break;
        case SpotlightObjects::SectionShop1:
            if (sectionStations) focusObject = &sectionStations->gameObject();
            break;
        case SpotlightObjects::SectionShop2:
            if (sectionIngredients) {
                focusObject = &sectionIngredients->gameObject();
                // The second and third sections are also selected, so the highlighted tab is the
                // one the player sees.
                ChangeSectionSelected(*sectionIngredients);
            }
            break;
        case SpotlightObjects::SectionShop3:
            if (sectionDecorations) {
                focusObject = &sectionDecorations->gameObject();
                ChangeSectionSelected(*sectionDecorations);
            }
            break;
        case SpotlightObjects::OvenButton:
            if (ovenHolder) focusObject = ovenHolder.Get();
            break;
        case SpotlightObjects::BigImage:
            if (bigImageHolder) focusObject = bigImageHolder.Get();
            break;
        case SpotlightObjects::UpgradeButton:
            if (upgradeButtonHolder) focusObject = upgradeButtonHolder.Get();
            break;
        case SpotlightObjects::CloseButton:
            if (closeButton) focusObject = &closeButton->gameObject();
            break;
    }
    // Read after the switch, because selecting a section there may come before the position is
    // needed.
    target = focusObject->WorldPosition();
    if (spotlightObjectAnimator) spotlightObjectAnimator->SetTrigger(triggerName);
    if (!spotlightObject) return;
    spotlightObject->SetActive(size != SpotlightSize::Closed);
    // The enum value doubles as the index of the shape to copy: Oven is 2 and takes its size from
    // spotlightShapes[2]. Without a usable shape the spotlight keeps its present size.
    const auto shape = static_cast<std::size_t>(size);
    auto* rect = spotlightObject->GetComponent<engine::RectTransform>();
    if (shape < spotlightShapes.size() && spotlightShapes[shape] && rect)
        if (auto* shapeRect = spotlightShapes[shape]->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(shapeRect->sizeDelta());
    // Stops a move still running from the previous step, which would otherwise pull the spotlight
    // towards the old target.
    engine::Tweens().KillTweensOf(*spotlightObject);
    // The upgrade button is reached almost at once, in 0.01, while other targets use the view's
    // speed value.
    engine::MoveWorld(*spotlightObject, target,
                      focus == SpotlightObjects::UpgradeButton ? kUpgradeButtonMoveTime : speed);
}

// Chooses one of four balloon poses and then sets the words. The left side has a single pose, so
// the height flags matter only on the right, where up wins over middle and middle over down. On
// the right with no height flag set, the balloon stays as it is.
void UpgradeShopView::SetText(const std::string& localizationKey, bool isUp, bool isMiddle, bool isDown,
                              bool isRight) {
    engine::Log::Info("up: {} middle: {} down: {} right: {}", Written(isUp), Written(isMiddle),
                      Written(isDown), Written(isRight));
    engine::Log::Info("{}", localizationKey);
    int wanted = animatorState;
    const std::string* trigger = nullptr;
    if (!isRight) {
        wanted = 4;
        trigger = &openLeft;
    } else if (isUp) {
        wanted = 1;
        trigger = &openRightUp;
        engine::Log::Info("openRightUp");
    } else if (isMiddle) {
        wanted = 2;
        trigger = &openRightMiddle;
    } else if (isDown) {
        wanted = 3;
        trigger = &openRightDown;
    }
    // An unchanged pose is not triggered again, so consecutive steps with the same pose change
    // only the text.
    if (trigger && wanted != animatorState) {
        animatorState = wanted;
        engine::Log::Info("Balloon: {}", *trigger);
        if (characterConversationAnimator) characterConversationAnimator->SetTrigger(*trigger);
        // States count from 1 and poses from 0: right middle is state 2 and uses balloonPoses[1].
        // Anchors and pivot are copied before the anchored position, which is measured relative to
        // them.
        const auto pose = static_cast<std::size_t>(wanted - 1);
        if (characterBalloon && pose < balloonPoses.size() && balloonPoses[pose]) {
            auto* rect = characterBalloon->GetComponent<engine::RectTransform>();
            auto* poseRect = balloonPoses[pose]->GetComponent<engine::RectTransform>();
            if (rect && poseRect) {
                rect->SetAnchorMin(poseRect->anchorMin());
                rect->SetAnchorMax(poseRect->anchorMax());
                rect->SetPivot(poseRect->pivot());
                rect->SetAnchoredPosition(poseRect->AnchoredPosition());
            }
        }
    }
    if (characterText) characterText->UpdateText(localizationKey);
}

}  // namespace Brisolo::UI
