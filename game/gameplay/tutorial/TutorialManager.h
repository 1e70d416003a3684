#pragma once
// The scripted recipe tutorial of a restaurant scene. It runs the restaurant's authored steps: the
// owner speaks in a balloon, a spotlight shows the station to tap, scripted customers come in, and
// probes from the kitchen on the event bus advance the steps. While it runs the kitchen plays by the
// tutorial's rules (stations at double speed, no burning, the level clock stopped).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/RecipesModel.h"
#include "game/frame/INotificationObserver.h"
#include "game/frame/SingletonInstance.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "game/gameplay/tutorial/TutorialDialogueView.h"
#include "game/gameplay/tutorial/TutorialRecipesData.h"
#include "game/gameplay/tutorial/TutorialStep.h"

namespace Brisolo::Gameplay {

class TutorialActions;

class TutorialManager : public SingletonInstance<TutorialManager>, public INotificationObserver {
    ENGINE_COMPONENT(TutorialManager, engine::Component)
public:
    static constexpr float kOpenDelay = 2.0f;
    static constexpr float kFinishedInteractionDelay = 0.8f;

    engine::Ref<engine::SceneObject> spotlightObject;
    engine::Ref<engine::SceneObject> characterObject;  // the owner balloon
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> characterText;
    engine::Ref<engine::Animator> textAnimator;
    // Balloon side shown: 0 closed, 1 right, 2 left, 3 right and down, 4 left and down.
    int textAnimatorState = 0;
    engine::Ref<engine::Button> rightConversationButton;
    engine::Ref<TutorialDialogueView> firstLevelConversation;  // the season's first-level dialogue

    // From the moment a recipe tutorial starts until it finishes or is skipped.
    bool IsTutorialActive = false;
    // The player skipped the tutorial on the new-recipe card; cleared when it finishes.
    bool HasSkippedTutorial = false;
    bool canDispenseBeverage = false;  // a tutorial level's drink machines brew once this is set
    bool canPauseGame = true;

    TutorialRecipesData tutorialRecipesData;
    std::optional<TutorialRecipe> activeTutorialRecipe;
    int currentLevel = 0;   // from 0
    int currentSeason = 0;  // from 0
    int currentStep = 0;
    std::vector<engine::Ref<InteractableObject>> interactable;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnDestroy() override;
    void OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) override;

    // The step being played, or none outside a tutorial (none matches any station).
    const TutorialStep* GetCurrentStep() const;
    bool CanPauseGame() const { return canPauseGame; }
    bool CanDispenseBeverage() const { return canDispenseBeverage; }

    // Reads the restaurant's cursor and tutorial data, then opens the tutorial after a short delay.
    void StartManager(const Models::RecipesModel& recipe);
    void DelayedOpen();
    void StartCustomTutorial();
    void PlayStartAnimation();
    void StartGamePlayManager();
    // Plays the recipe's tutorial (or, without a recipe, the one already chosen); a skip or a missing
    // tutorial hands the level to normal play.
    void StartTutorial(const Models::RecipesModel& recipe, bool recipeGiven);
    // The player passes on the recipe's tutorial from the card; reported when one was authored for it.
    void SkipTutorial(const Models::RecipesModel& recipe);
    void GoToNextStep();
    void HandleTutorialEvent(const TutorialStep& param);
    void TutorialButton();
    void FinishTutorial();
    // Leaving or replaying the level mid-tutorial: no event, no start of play.
    void FinishTutorialExit();
    void CloseAllObjects();
    void CloseAllConversation();

protected:
    // Installs the tutorial gate the event bus and the restaurants ask.
    void OnInitialize() override;

private:
    bool StepInRange() const;
    const TutorialStep& CurrentStepRef() const { return activeTutorialRecipe->steps[currentStep]; }
    void CheckSpotlight(bool hasButton);
    void CheckChangeStep();
    void ShowOwnerBalloon(const TutorialStep& step);
    void InvokeAnimation(bool isRight, bool isDown);
    void ShowSpotlight(bool shown);
    void Subscribe();
    void Unsubscribe();
    void CollectStations();
    static bool HasScreen(const std::string& typeName);
    bool OpenByName(const std::string& typeName) const;
    std::string RestaurantId() const;
    TutorialActions* Actions() const;

    enum class DataState { None, Loading, Ready, Failed };
    DataState dataState_ = DataState::None;
    engine::AsyncHandle<std::shared_ptr<const engine::Json>> dataHandle_;
    Models::RecipesModel levelRecipe_;
    bool subscribed_ = false;
    engine::Ref<engine::Animator> spotlightAnimator_;
};

}  // namespace Brisolo::Gameplay
