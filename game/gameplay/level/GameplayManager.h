#pragma once
// The level manager of a restaurant scene: sets a level up, counts its time down, ends it (time up,
// every customer done, a broken goal), turns its coins into stars and a level record, continues a
// lost level, pauses, and offers the level's data to the stations, the cook and the customers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/content/LevelObjectives.h"
#include "game/content/RecipeProcess.h"
#include "game/content/RecipesModel.h"
#include "game/content/SeasonLevel.h"
#include "game/content/SeasonModel.h"
#include "game/content/StarsTier.h"
#include "game/content/UpgradableLevelInfo.h"
#include "game/frame/SingletonInstance.h"
#include "game/gameplay/level/GameplayHUD.h"

namespace Brisolo::Models {
struct ProcessRequirementsModel;
}

namespace Brisolo::Gameplay {

class GameplayManager : public SingletonInstance<GameplayManager> {
    ENGINE_COMPONENT(GameplayManager, engine::Component)
public:
    using SpriteCallback = std::function<void(std::shared_ptr<const engine::Sprite>)>;

    // The station refresh: stations re-read their content and lock state, the cook drops trays
    // and taps, decorations refresh.
    engine::Event<> onBehaviousUpdate;
    engine::Ref<GameplayHUD> gameplayHUD;
    engine::Ref<engine::SceneObject> startPanel;  // the level-start banner
    engine::Ref<engine::Animator> startAnimation;
    engine::Ref<engine::Animator> handsFullAlert;
    std::vector<std::string> stationsUnlocked;  // station keys the recipes unlocked so far need
    Models::SeasonModel seasonModel;
    Models::SeasonLevel level;
    std::vector<Models::UpgradableLevelInfo> decorationsUpgradableLevelInfos;
    float gameTime = 0;  // seconds left
    bool isPaused = false;
    bool isHardMode = false;
    float levelCoins = 0;
    float levelXP = 0;
    float powerUpSuperSpeedModifier = 1;
    float powerUpPatienceModifier = 1;
    float powerUpCoinRainModifier = 1;
    static constexpr int RATING_VIEW_CALLER_LEVEL = 5;
    bool isGameInited = false;  // the level runs: taps count, the timer runs
    std::optional<Models::LevelObjectives> objectivesData;
    bool playerBurnFood = false;
    bool playerThrowAwayFood = false;
    bool clientsWithBadHumor = false;
    std::vector<Managers::RecipeProcess> allowedProcess;
    std::string animationTrigger = "animation";

    engine::Event<>& OnBehaviousUpdate() { return onBehaviousUpdate; }
    GameplayHUD* GetGameplayHUD() const;
    const Models::SeasonModel& SeasonModel() const { return seasonModel; }
    const Models::SeasonLevel& Level() const { return level; }
    bool IsPaused() const { return isPaused; }
    bool IsHardMode() const { return isHardMode; }
    bool IsGameInited() const { return isGameInited; }
    float LevelCoins() const { return levelCoins; }
    float PowerUpSuperSpeedModifier() const { return powerUpSuperSpeedModifier; }
    float PowerUpPatienceModifier() const { return powerUpPatienceModifier; }
    float PowerUpCoinRainModifier() const { return powerUpCoinRainModifier; }
    bool PlayerBurnFood() const { return playerBurnFood; }
    bool PlayerThrowAwayFood() const { return playerThrowAwayFood; }
    bool ClientsWithBadHumor() const { return clientsWithBadHumor; }
    // A broken goal that the level forbids ends it at once.
    void SetPlayerBurnFood(bool value);
    void SetPlayerThrowAwayFood(bool value);
    void SetClientsWithBadHumor(bool value);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    // Level flow.
    void StartGame();
    void InitializeLevel();
    void InitGame();
    void HandleTutorial(const Models::RecipesModel& recipe);
    void HandleStartGame();
    // The start of a level without a tutorial: the start banner, then play.
    void StartWithStartBanner();
    void PlayStartAnimation();
    void PlayBGM();
    void StartManagers();
    void StartManager();
    void CloseStartPanel();
    void StartGameNormalMode();
    void GameOver(bool openPanel);
    void GameOverForCustomers();
    void TryAgain();
    void BacktoGameMenu(bool ignoreMusic);
    void ForceBehaviousUpdate();
    void PauseGame();
    void PauseGameLocal();
    void ReturnFromPauseGame();

    // Queries and services.
    bool IsProcessAllowed(const Models::Text& ingredientId, const Models::Text& statusId,
                          const Models::Text& processId) const;
    bool IsStationUnlocked(const std::string& key) const;
    void UnlockStations();
    void GetStationFromProcess(const Models::RecipesModel& recipe,
                               const std::vector<Models::ProcessRequirementsModel>& requirements);
    void GetRecipeForLevel();
    Models::RecipesModel HasTutorialInThisLevel() const;
    Models::StarsTier GetLevelTier() const;
    void SetupPowerUpsModifiers();
    void ApplyPowerUps();
    void ResetPowerUps();
    float BonusPercentageModifier() const;
    void AddCoins(float coins);
    void AddXP(float xp);
    void GetIngredientSprite(const Models::Text& name, SpriteCallback callback);
    void GetIngredientStationSprite(const Models::Text& name, SpriteCallback callback);
    void GetDecorationSprite(const Models::Text& name, SpriteCallback callback);
    void PlayHandsFullAnimation();
    void UpdateTextTime();

    // The stars that coins earn against the tiers.
    static int StarsFor(float coins, const Models::StarsTier& tier);
    // The level time after a paid continue: the full 30 s once the clock has run out.
    static float TimeAfterContinue(float gameTime);

protected:
    void OnInitialize() override;

private:
    void AddStationKey(const Models::Text& key);
    void AddStationKeyOf(const Models::Text& ingredientId, const Models::Text& status);
    void FollowRequirements(const std::vector<Models::ProcessRequirementsModel>& requirements, int depth);
    void ClearGoalFlags();
    bool GoalForbids(bool Models::LevelObjectives::*goal) const;
    bool TutorialActive() const;
    int LevelNumber() const;
};

}  // namespace Brisolo::Gameplay
