/*
 * Runs a level's recipe tutorial, from loading its data to handing over to the level. StartManager
 * requests the data and schedules DelayedOpen, which polls for it and then opens the dialogue, the
 * recipe card or a custom tutorial. StartTutorial chooses the recipe, and GoToNextStep performs
 * steps until one has to wait for the button or a matching probe. currentStep is the index they
 * share, and it is advanced before GoToNextStep is called for the following step. FinishTutorial
 * starts the level, while FinishTutorialExit only switches the tutorial off.
 */
#include "game/gameplay/tutorial/TutorialManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/TutorialGate.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/customers/CustomerChairBehaviour.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "game/gameplay/tutorial/TutorialActions.h"
#include "game/gameplay/tutorial/TutorialAnalytics.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {
namespace {

constexpr const char* kDialogueScreen = "TutorialDialogueViewController";
constexpr const char* kNewRecipeCard = "NewRecipeViewController";
// SetSpotlightRadius multiplies diameters by 8, so a station gets 240 canvas units and a chair
// 400.
constexpr int kStationDiameter = 30;
constexpr int kChairDiameter = 50;
// The spotlight is placed at once; this time only puts off the probe that reports the move as
// ended.
constexpr float kSpotlightMoveTime = 0.001f;

// The balloon animator's trigger and state for a side.
struct BalloonSide {
    const char* trigger;
    // No side uses 0, which stands for a closed balloon in textAnimatorState.
    int state;
};

BalloonSide SideFor(bool isRight, bool isDown) {
    if (isRight) return isDown ? BalloonSide{"OpenRightDown", 3} : BalloonSide{"OpenRight", 1};
    return isDown ? BalloonSide{"OpenLeftDown", 4} : BalloonSide{"OpenLeft", 2};
}

}  // namespace

ENGINE_REGISTER_COMPONENT(TutorialManager) {
    // DelayedOpen, PlayStartAnimation, StartGamePlayManager and GoToNextStep are also started by
    // Invoke under these strings, so a rename has to cover both places.
    type.Method("DelayedOpen", &TutorialManager::DelayedOpen);
    type.Method("PlayStartAnimation", &TutorialManager::PlayStartAnimation);
    type.Method("StartGamePlayManager", &TutorialManager::StartGamePlayManager);
    type.Method("GoToNextStep", &TutorialManager::GoToNextStep);
    type.Method("TutorialButton", &TutorialManager::TutorialButton);
    type.Method("FinishTutorial", &TutorialManager::FinishTutorial);
}

void TutorialManager::OnInitialize() {
    // Asks whichever manager is live at delivery time, so a gate outlives the manager that set it.
    TutorialGate::Install([]() -> std::optional<bool> {
        const TutorialManager* tutorial = GetInstance();
        // Having no manager is kept apart from a manager whose tutorial is off, which gives false.
        if (!tutorial) return std::nullopt;
        return tutorial->IsTutorialActive;
    });
}

void TutorialManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("spotlightObject", spotlightObject);
    visitor.Field("characterObject", characterObject);
    visitor.Field("characterImage", characterImage);
    visitor.Field("characterText", characterText);
    visitor.Field("rightConversationButton", rightConversationButton);
    visitor.Field("firstLevelConversation", firstLevelConversation);
    visitor.Field("IsTutorialActive", IsTutorialActive);
}

void TutorialManager::OnDestroy() {
    // The bus was handed this object's pointer, so it has to be withdrawn before the object goes.
    Unsubscribe();
}

void TutorialManager::OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) {
    if (tag != NotificationEvents::TutorialEvents || value != NotificationEventsValue::TutorialEvent) return;
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // such events are dropped.
    if (const auto* probe = std::any_cast<TutorialStep>(&param)) HandleTutorialEvent(*probe);
}

// Guards the uses of CurrentStepRef: false without a recipe, for a negative index and for one past
// the last step.
bool TutorialManager::StepInRange() const {
    return activeTutorialRecipe && currentStep >= 0 &&
           currentStep < static_cast<int>(activeTutorialRecipe->steps.size());
}

const TutorialStep* TutorialManager::GetCurrentStep() const {
    return StepInRange() ? &CurrentStepRef() : nullptr;
}

TutorialActions* TutorialManager::Actions() const {
    // Looked up on each call and null when the component is absent, so the callers here test the
    // result.
    return gameObject().GetComponent<TutorialActions>();
}

std::string TutorialManager::RestaurantId() const {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    return restaurants ? restaurants->CurrentRestaurantId() : std::string();
}

// ---- start

void TutorialManager::StartManager(const Models::RecipesModel& recipe) {
    // Kept because DelayedOpen may have to start the tutorial itself later, when the card cannot
    // be opened.
    levelRecipe_ = recipe;
    textAnimator.Reset(characterObject ? characterObject->GetComponent<engine::Animator>() : nullptr);
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (restaurants) {
        currentLevel = restaurants->CurrentLevel();
        currentSeason = restaurants->CurrentSeason();
    }
    // A recipe left from an earlier start would let probes match its steps and would be reported
    // as finished.
    activeTutorialRecipe.reset();
    if (rightConversationButton) {
        // Cleared first, so starting twice does not make one tap advance two steps.
        rightConversationButton->onClick.Clear();
        rightConversationButton->onClick.Subscribe(*this, [this] { TutorialButton(); });
    }
    engine::Log::Debug("level: {} season: {}", currentLevel, currentSeason);
    if (!restaurants || !restaurants->HasRecipeData()) return;
    // Level 0 is let through, as DelayedOpen can start its tutorial without the card.
    if (currentLevel != 0 && !HasScreen(kNewRecipeCard)) {
        // Only the card starts a later level's tutorial: without it the level starts as usual.
        engine::Log::Error("The screen {} is missing: the level starts without its tutorial", kNewRecipeCard);
        if (GameplayManager* level = GameplayManager::GetInstance()) level->StartWithStartBanner();
        return;
    }
    const std::string key = restaurants->GetTutorialRecipesData().value_or("");
    auto* catalog = engine::Engine::Current().Service<engine::AssetCatalog>();
    if (catalog && catalog->Find(key)) {
        dataState_ = DataState::Loading;
        dataHandle_ = catalog->LoadAsync<engine::Json>(key);
    } else {
        engine::Log::Error("Tutorial data \"{}\" is not in the asset catalog: the level starts without it",
                           key);
        // Not acted on here: DelayedOpen sees the state and starts the level, so missing and
        // unreadable data end the same way.
        dataState_ = DataState::Failed;
    }
    // Probes arriving before a recipe is chosen are ignored, because StepInRange is false until
    // then.
    Subscribe();
    CollectStations();
    ShowSpotlight(false);
    CloseAllConversation();
    Invoke("DelayedOpen", kOpenDelay);
    // Already true while the data loads, so the gate reports a running tutorial before the first
    // step.
    IsTutorialActive = true;
}

void TutorialManager::CollectStations() {
    // Emptied so that a second start does not list stations twice. The list is filled only here,
    // so a station created later cannot be found by CheckSpotlight.
    interactable.clear();
    for (InteractableObject* station : engine::Engine::Current().FindObjectsOfType<InteractableObject>())
        interactable.emplace_back(station);
    spotlightAnimator_.Reset(spotlightObject ? spotlightObject->GetComponent<engine::Animator>() : nullptr);
}

void TutorialManager::DelayedOpen() {
    if (dataState_ == DataState::Loading) {
        if (!dataHandle_->IsDone()) {
            // Polls every tenth of a second for as long as the load runs; there is no time limit.
            Invoke("DelayedOpen", 0.1f);
            return;
        }
        // A failed load is turned into a failed record, so the branch below handles load and parse
        // errors alike.
        auto record = dataHandle_->Succeeded()
                          ? engine::ReadRecord<TutorialRecipesData>(*dataHandle_->Result())
                          : engine::Result<TutorialRecipesData>::Failure(dataHandle_->Error());
        if (auto* catalog = engine::Engine::Current().Service<engine::AssetCatalog>())
            catalog->Release(dataHandle_);
        // The result has been read into the record by now, and the state leaves Loading below, so
        // the empty handle is not used again.
        dataHandle_.reset();
        if (record) {
            tutorialRecipesData = std::move(record).Value();
            dataState_ = DataState::Ready;
        } else {
            engine::Log::Error("Tutorial data cannot be read ({}): the level starts without it",
                               record.Error());
            dataState_ = DataState::Failed;
        }
    }
    if (dataState_ == DataState::Failed) {
        // No recipe is active yet, so this starts the level without sending a finished event.
        FinishTutorial();
        return;
    }
    if (TutorialActions* actions = Actions())
        actions->SetCharacterImage(characterImage.Get(), OwnerHappyness::normal);
    if (currentLevel != 0) {
        engine::Log::Debug("<color=yellow> Not First Level.</color>");
        // A tutorial made for this season and level takes precedence over the recipe card.
        if (const TutorialRecipe* custom = tutorialRecipesData.CustomFor(currentSeason, currentLevel)) {
            engine::Log::Debug("Custom Tutorial.");
            activeTutorialRecipe = *custom;
            StartCustomTutorial();
            return;
        }
        engine::Log::Debug("<color=yellow> No Tutorial.</color>");
        // The tutorial is started directly only if the card could not be opened; otherwise it
        // waits for a later StartTutorial call.
        if (!OpenByName(kNewRecipeCard)) StartTutorial(levelRecipe_, true);
        return;
    }
    engine::Log::Debug("<color=yellow> First Level.</color>");
    // Without lines for the season the dialogue would show another season's, or none: the card comes.
    if (const TutorialConversationKeys* conversation = tutorialRecipesData.ConversationFor(currentSeason);
        conversation && firstLevelConversation) {
        engine::Log::Debug("Key passed.");
        firstLevelConversation->SetDialogueKeys(*conversation);
        // The card is not opened here, since the dialogue's controller does that when the lines
        // end.
        if (OpenByName(kDialogueScreen)) return;
    }
    // Without the dialogue the card comes at once, and without the card the tutorial itself.
    if (!OpenByName(kNewRecipeCard)) StartTutorial(levelRecipe_, true);
}

bool TutorialManager::HasScreen(const std::string& typeName) {
    const ViewManager* views = ViewManager::GetInstance();
    return views && views->GetViewController(ViewType(typeName));
}

bool TutorialManager::OpenByName(const std::string& typeName) const {
    // A true result also proves that the view manager exists, which is why the call below uses it
    // without a test.
    if (!HasScreen(typeName)) {
        engine::Log::Warning("The screen {} is missing: the tutorial goes on without it", typeName);
        return false;
    }
    // No parameter: a card opened with a recipe is the recipe book's preview, without start or skip.
    ViewManager::GetInstance()->OpenViewController(ViewType(typeName));
    return true;
}

void TutorialManager::StartCustomTutorial() {
    // The start animation begins after 0.1 seconds and the steps after 2, leaving about 1.9
    // seconds between them.
    Invoke("PlayStartAnimation", 0.1f);
    Invoke("StartGamePlayManager", 2.0f);
}

void TutorialManager::PlayStartAnimation() {
    if (GameplayManager* level = GameplayManager::GetInstance()) level->PlayStartAnimation();
}

void TutorialManager::StartGamePlayManager() {
    // The empty recipe is not looked up because of the false flag, so the custom recipe set in
    // DelayedOpen stays active.
    StartTutorial({}, false);
    if (GameplayManager* level = GameplayManager::GetInstance()) level->CloseStartPanel();
}

void TutorialManager::StartTutorial(const Models::RecipesModel& recipe, bool recipeGiven) {
    // A skip falls through to FinishTutorial, which starts the level and clears the flag, so one
    // skip covers one start.
    if (!HasSkippedTutorial) {
        if (recipeGiven) {
            if (const TutorialRecipe* found = tutorialRecipesData.ForRecipe(recipe.id.value_or("")))
                activeTutorialRecipe = *found;
        }
        // Data written for another restaurant is not played; the level then starts without a
        // tutorial.
        if (activeTutorialRecipe && tutorialRecipesData.restauranttId == RestaurantId()) {
            TutorialAnalytics::SendMilestone("tutorial_started", *activeTutorialRecipe, currentStep,
                                             RestaurantId());
            IsTutorialActive = true;
            // Does nothing if StartManager's subscription still stands, and renews it if the
            // tutorial was finished in between.
            Subscribe();
            engine::Log::Debug("Active Tutorial.");
            currentStep = 0;
            GoToNextStep();
            return;
        }
    }
    FinishTutorial();
}

void TutorialManager::SkipTutorial(const Models::RecipesModel& recipe) {
    // Only marks and reports the skip. The level begins when StartTutorial is called next and
    // finds the flag set.
    HasSkippedTutorial = true;
    if (const TutorialRecipe* skipped = tutorialRecipesData.ForRecipe(recipe.id.value_or("")))
        TutorialAnalytics::SendSkipped(*skipped, RestaurantId());
}

// ---- steps

void TutorialManager::GoToNextStep() {
    // The index equals the step count once the last step is done: with three steps, 3 ends the
    // tutorial.
    if (!activeTutorialRecipe || currentStep >= static_cast<int>(activeTutorialRecipe->steps.size())) {
        IsTutorialActive = false;
        FinishTutorial();
        return;
    }
    // A copy, so it stays usable while the nested calls below move currentStep on.
    const TutorialStep step = CurrentStepRef();
    engine::Log::Debug("<color=yellow> Tutorial Step: {}</color> Step: {}",
                       StepTypeName(step.tutorialStepType), currentStep);
    TutorialAnalytics::SendStep(*activeTutorialRecipe, currentStep, RestaurantId());
    switch (step.tutorialStepType) {
        case EStepType::LastStep:
            IsTutorialActive = false;
            // Moving on before the call lets the nested run find the end of the list and finish,
            // or play the steps that remain.
            ++currentStep;
            GoToNextStep();
            break;
        case EStepType::SpawnClient:
            // The step has nothing to wait for, so the next one runs at once, even when there is
            // no customer manager.
            if (CustomerManager* customers = CustomerManager::GetInstance())
                customers->AddCustomerTutorial(step.orderID);
            ++currentStep;
            GoToNextStep();
            break;
        case EStepType::ShowText:
            ShowOwnerBalloon(step);
            break;
        case EStepType::WaitForHideText:
            // Hides the balloon alone, while the process waits below also hide the spotlight until
            // CheckSpotlight decides on it again.
            CloseAllConversation();
            break;
        case EStepType::WaitOverProcess:
        case EStepType::WaitNormalProcess:
            CloseAllObjects();
            break;
        case EStepType::DispenseBeverage:
            // Stays on through the later steps, until the tutorial finishes or is left.
            canDispenseBeverage = true;
            break;
        default:
            break;
    }
    // LastStep and SpawnClient may have moved on or finished inside their nested calls. The
    // current step is therefore read anew instead of using the copy, and an index past the end
    // stops here.
    if (!StepInRange()) return;
    CheckSpotlight(CurrentStepRef().ballonLocalization.hasButton);
    CheckChangeStep();
}

// Needs an index in range, as it reads the current step unchecked; GoToNextStep makes sure of
// that.
void TutorialManager::CheckSpotlight(bool hasButton) {
    const TutorialStep& step = CurrentStepRef();
    TutorialActions* actions = Actions();
    // A spotlight without an object is shown at size 0 and is not moved, so no probe follows. With
    // a button it is hidden again.
    if (step.hasSpotlight && step.objectId.empty()) {
        ShowSpotlight(true);
        if (actions) actions->SetSpotlightRadius(0, spotlightAnimator_.Get(), spotlightObject.Get());
        if (hasButton) ShowSpotlight(false);
        return;
    }
    if (!step.hasSpotlight) {
        CloseAllObjects();
        return;
    }
    int diameter = kStationDiameter;
    // The recipe book is not searched for among the stations: its spotlight is resized where it
    // already stands.
    if (step.objectId != "recipeBook") {
        InteractableObject* station = nullptr;
        for (const auto& candidate : interactable) {
            // The first match wins. The reference is tested because a station may have been
            // destroyed since it was collected.
            if (candidate && step.Names(candidate->ObjectType(), candidate->OrderIndex())) {
                station = candidate.Get();
                break;
            }
        }
        if (!station) return;  // the scene lacks it: the spotlight stays as it was
        engine::Vec2 target =
            station->gameObject().WorldPosition() + engine::Vec2{step.offset.x, step.offset.y};
        if (step.objectId == "customerChair") {
            const auto* chair = station->gameObject().GetComponent<CustomerChairBehaviour>();
            // A chair is lit at its coin spot, or at its own position without one. The step's
            // offset is not added in either case: a chair at (2, 1) with no coin spot gives (2, 1)
            // whatever the offset.
            target = chair && chair->coinsSpawnPosition ? chair->coinsSpawnPosition->WorldPosition()
                                                        : station->gameObject().WorldPosition();
            diameter = kChairDiameter;
        }
        ShowSpotlight(true);
        if (actions) actions->SetSpotlightPosition(spotlightObject.Get(), target, kSpotlightMoveTime);
    } else {
        ShowSpotlight(true);
    }
    if (actions) actions->SetSpotlightRadius(diameter, spotlightAnimator_.Get(), spotlightObject.Get());
    if (hasButton) ShowSpotlight(false);
}

void TutorialManager::CheckChangeStep() {
    // Steps marked changeStep need no button or probe, so several in a row run within one outer
    // call.
    if (!StepInRange() || !CurrentStepRef().changeStep) return;
    ++currentStep;
    GoToNextStep();
}

void TutorialManager::TutorialButton() {
    // May pass the last step; GoToNextStep takes that as the end.
    ++currentStep;
    GoToNextStep();
}

void TutorialManager::HandleTutorialEvent(const TutorialStep& param) {
    if (!IsTutorialActive || !StepInRange()) return;
    const TutorialStep& step = CurrentStepRef();
    // A probe for something other than the current step is dropped and not kept for later steps.
    if (!step.MatchesProbe(param)) return;
    const bool delayed = step.tutorialStepType == EStepType::WaitForInteractionFinish;
    // Advanced even when the next step is delayed, so a repeat of this probe is compared with the
    // following step and not with the finished one.
    ++currentStep;
    if (delayed) {
        Invoke("GoToNextStep", kFinishedInteractionDelay);
    } else {
        GoToNextStep();
    }
}

// ---- balloon and spotlight

void TutorialManager::ShowOwnerBalloon(const TutorialStep& step) {
    TutorialActions* actions = Actions();
    if (!actions) return;
    actions->SetCharacterImage(characterImage.Get(), step.ownerHappyness);
    engine::SceneObject* button = rightConversationButton ? &rightConversationButton->gameObject() : nullptr;
    // The button object may be null here, in which case only the balloon is shown.
    actions->EnableCharacterObject(characterObject.Get(), step.ballonLocalization.hasButton, button);
    InvokeAnimation(step.ballonLocalization.isRightPosition, step.ballonLocalization.isDownPosition);
    actions->SetText(characterText.Get(), step.dialogueLocalizationID);
    if (rightConversationButton) {
        actions->SetText(rightConversationButton->gameObject().GetComponentInChildren<engine::Text>(),
                         step.buttonLocalizationID);
    }
}

void TutorialManager::InvokeAnimation(bool isRight, bool isDown) {
    const BalloonSide side = SideFor(isRight, isDown);
    // Two steps in a row on the same side keep the balloon as it is: right and up gives state 1,
    // and a second 1 returns without a new trigger or placement.
    if (textAnimatorState == side.state) return;
    textAnimatorState = side.state;
    if (textAnimator) textAnimator->SetTrigger(side.trigger);
    if (TutorialActions* actions = Actions()) actions->PlaceBalloon(characterObject.Get(), isRight, isDown);
}

void TutorialManager::ShowSpotlight(bool shown) {
    if (spotlightObject) spotlightObject->SetActive(shown);
}

void TutorialManager::CloseAllObjects() {
    if (!Actions()) return;
    ShowSpotlight(false);
    CloseAllConversation();
}

void TutorialManager::CloseAllConversation() {
    if (characterObject) characterObject->SetActive(false);
    // Forgetting the side makes the next balloon trigger its opening again, even in the same
    // corner.
    textAnimatorState = 0;
}

// ---- end

void TutorialManager::Subscribe() {
    // Keeps this object from being registered twice, since both StartManager and StartTutorial
    // subscribe.
    if (subscribed_) return;
    if (auto* bus = Managers::NotificationManager::GetInstance()) {
        bus->Subscribe(this);
        // Set only when a bus was there, so a later call can try again.
        subscribed_ = true;
    }
}

void TutorialManager::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (auto* bus = Managers::NotificationManager::GetInstance()) bus->UnSubscribe(this);
}

void TutorialManager::FinishTutorial() {
    // The flags are cleared before the level starts, so whatever asks the gate during
    // HandleStartGame is told that no tutorial runs.
    IsTutorialActive = false;
    HasSkippedTutorial = false;
    canDispenseBeverage = false;
    Unsubscribe();
    if (GameplayManager* level = GameplayManager::GetInstance()) level->HandleStartGame();
    ShowSpotlight(false);
    CloseAllConversation();
    // A level that had no tutorial sends no finished event. After a full run of five steps the
    // counter sent is 5.
    if (activeTutorialRecipe)
        TutorialAnalytics::SendMilestone("tutorial_finished", *activeTutorialRecipe, currentStep,
                                         RestaurantId());
}

// Ends the tutorial without starting the level, sending an event or hiding the balloon and
// spotlight.
void TutorialManager::FinishTutorialExit() {
    IsTutorialActive = false;
    canDispenseBeverage = false;
    Unsubscribe();
}

}  // namespace Brisolo::Gameplay
