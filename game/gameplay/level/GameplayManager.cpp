/*
 * Runs a kitchen level from start to result. StartGame works out the unlocked stations, loads the
 * level's data and charges energy, then either hands over to the tutorial or plays a start banner;
 * StartManagers finally sets the clock going. Update counts down only while isGameInited is set
 * and isPaused is not, and GameOver clears the first and sets the second before it records the
 * result. Steps that wait are scheduled by method name, and power-ups are computed once as the
 * clock starts.
 */
#include "game/gameplay/level/GameplayManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/audio/AudioManager.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/level/GameplayHUD.h"
#include "game/gameplay/level/LevelHooks.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/progression/LevelNumber.h"
#include "game/progression/LevelPowerUps.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

using Managers::PlayerManager;
using Managers::RestaurantManager;

// Invoke finds its target by these strings. StartManagers, PlayStartAnimation and PlayBGM are
// scheduled that way below, so renaming one means changing both places.
ENGINE_REGISTER_COMPONENT(GameplayManager) {
    type.Method("StartGame", &GameplayManager::StartGame);
    type.Method("StartManagers", &GameplayManager::StartManagers);
    type.Method("PlayStartAnimation", &GameplayManager::PlayStartAnimation);
    type.Method("PlayBGM", &GameplayManager::PlayBGM);
    type.Method("CloseStartPanel", &GameplayManager::CloseStartPanel);
    type.Method("HandleStartGame", &GameplayManager::HandleStartGame);
    type.Method("TryAgain", &GameplayManager::TryAgain);
    type.Method("PauseGame", &GameplayManager::PauseGame);
    type.Method("PauseGameLocal", &GameplayManager::PauseGameLocal);
    type.Method("ReturnFromPauseGame", &GameplayManager::ReturnFromPauseGame);
    type.Method("ForceBehaviousUpdate", &GameplayManager::ForceBehaviousUpdate);
    type.Method("GameOverForCustomers", &GameplayManager::GameOverForCustomers);
}

namespace {

Managers::AudioManager* Audio() {
    return Managers::AudioManager::GetInstance();
}

// Answers null also when a manager exists but has no restaurant content, so callers may
// dereference CurrentRestaurantData after this one check.
RestaurantManager* Restaurants() {
    RestaurantManager* restaurants = RestaurantManager::GetInstance();
    return restaurants && restaurants->CurrentRestaurantData() ? restaurants : nullptr;
}

// Each time a recipe's requirements lead to requirements again; content never loops, but a guard
// keeps a looping record from hanging the level start.
constexpr int kMaxRequirementDepth = 32;

}  // namespace

void GameplayManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("gameplayHUD", gameplayHUD);
    visitor.Field("startPanel", startPanel);
    visitor.Field("startAnimation", startAnimation);
    visitor.Field("handsFullAlert", handsFullAlert);
    visitor.Field("animationTrigger", animationTrigger);
}

void GameplayManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    // The callback looks the instance up on each call instead of capturing this, so it holds no
    // pointer to the object and answers false when there is no instance.
    Managers::AudioManager::InstallLevelRunning([] {
        const GameplayManager* level = GetInstance();
        return level && level->isGameInited;
    });
    isPaused = true;
    UnlockStations();
}

GameplayHUD* GameplayManager::GetGameplayHUD() const {
    return gameplayHUD.Get();
}

// Without a tutorial manager the answer is false, so a scene that has none plays as a normal
// level.
bool GameplayManager::TutorialActive() const {
    const TutorialManager* tutorial = TutorialManager::GetInstance();
    return tutorial && tutorial->IsTutorialActive;
}

// ---- level flow

void GameplayManager::StartGame() {
    if (Managers::AudioManager* audio = Audio()) audio->StopBGM();
    // Listeners have to read the fresh keys while the event is raised: InitializeLevel empties the
    // list straight afterwards, and raising the event later would show the stations as locked.
    UnlockStations();
    onBehaviousUpdate.Raise();
    InitializeLevel();
}

void GameplayManager::InitializeLevel() {
    if (CustomerManager* customers = CustomerManager::GetInstance()) customers->DeleteAllCoins();
    if (RestaurantManager* restaurants = Restaurants()) {
        level = restaurants->GetCurrentSeasonLevel();
        seasonModel = restaurants->GetSeasonModel(restaurants->CurrentSeason());
        decorationsUpgradableLevelInfos = restaurants->GetDecorationUpgradableLevelInfo();
    }
    // Holds the clock through the whole set-up; StartManager lifts it once the customers are
    // spawning.
    isPaused = true;
    // The lock states the refresh has just computed stay until the next refresh.
    stationsUnlocked.clear();
    levelCoins = 0;
    levelXP = 0;
    LevelHooks::HideHud();
    GetRecipeForLevel();
    InitGame();
}

// The manager counts levels and seasons from 0 and the recipe data from 1, so level 0 of season 0
// is asked for as 1 and 1. The list is cleared first, which leaves no process allowed when there
// is no restaurant.
void GameplayManager::GetRecipeForLevel() {
    allowedProcess.clear();
    if (RestaurantManager* restaurants = Restaurants()) {
        allowedProcess =
            restaurants->AllowedProcess(restaurants->CurrentLevel() + 1, restaurants->CurrentSeason() + 1);
    }
}

// The displayed number comes from season and level together and is the one that level objectives
// are matched against. Without restaurant content it falls back to 1.
int GameplayManager::LevelNumber() const {
    const RestaurantManager* restaurants = Restaurants();
    if (!restaurants) return 1;
    return Managers::DisplayLevelNumber(*restaurants->CurrentRestaurantData(), restaurants->CurrentSeason(),
                                        restaurants->CurrentLevel());
}

// Sets up one attempt in a fixed order: leftovers of the last level are cleared, the objectives
// are found, the HUD is fed, energy is charged, and only then does the level branch into tutorial
// or normal start.
void GameplayManager::InitGame() {
    ResetPowerUps();
    const Models::RecipesModel recipe = HasTutorialInThisLevel();
    ClearGoalFlags();
    if (GameplayHUD* hud = GetGameplayHUD()) hud->ResetUI();
    const int number = LevelNumber();
    // Reset first, because a level without an objectives record would otherwise keep the goals of
    // the level before. The first match is copied, so later goal checks do not depend on the
    // content record staying loaded.
    objectivesData.reset();
    if (const RestaurantManager* restaurants = Restaurants()) {
        for (const auto& objectives : restaurants->CurrentRestaurantData()->levelObjectives) {
            if (objectives && objectives->level == number) {
                objectivesData = *objectives;
                break;
            }
        }
    }
    if (GameplayHUD* hud = GetGameplayHUD()) hud->InitHud(level.starTierNormalMode, number);
    Managers::PlayerEconomyManager* economy = Managers::PlayerEconomyManager::GetInstance();
    PlayerManager* player = PlayerManager::GetInstance();
    // With no energy left the level still starts, but nothing is deducted and nothing is saved
    // here.
    if (economy && player && economy->GetCurrentPlayerEnergy() > 0) {
        economy->RemoveEnergy(player->playerConfig.energyPlayValue);
        // Saved now: a quit during the level must not hand the energy back.
        player->SaveGame();
    }
    const RestaurantManager* restaurants = Restaurants();
    // A tutorial level leaves here without scheduling StartManagers, so the clock stands still
    // until that runs; HandleStartGame has a branch of its own for this case.
    if (recipe.IsValid() && restaurants && restaurants->HasRecipeData()) {
        HandleTutorial(recipe);
        return;
    }
    if (CustomerManager* customers = CustomerManager::GetInstance()) customers->StartManager();
    HandleStartGame();
}

// Shows the full stage time while the tutorial runs and the clock stands still. SetMaxTime comes
// before UpdateTextTime because the HUD derives the clock's colour from the full time.
// StartGameNormalMode sets the same time again when the clock starts.
void GameplayManager::HandleTutorial(const Models::RecipesModel& recipe) {
    gameTime = static_cast<float>(level.GetStageTime());
    isHardMode = false;
    if (GameplayHUD* hud = GetGameplayHUD()) hud->SetMaxTime(gameTime);
    UpdateTextTime();
    if (CustomerManager* customers = CustomerManager::GetInstance()) customers->StartManager();
    if (TutorialManager* tutorial = TutorialManager::GetInstance()) tutorial->StartManager(recipe);
}

void GameplayManager::HandleStartGame() {
    const RestaurantManager* restaurants = Restaurants();
    if (HasTutorialInThisLevel().IsValid() && restaurants && restaurants->HasRecipeData()) {
        // A tutorial level gets no banner, only a half-second wait before the clock starts.
        Invoke("StartManagers", 0.5f);
        return;
    }
    StartWithStartBanner();
}

// Both delays count from now: the banner appears at 2.0 s, its own PlayBGM call brings the music
// at 4.0 s, and at 4.5 s StartManagers closes the panel and starts the clock. Lengthening the
// animation means moving the last two as well.
void GameplayManager::StartWithStartBanner() {
    Invoke("PlayStartAnimation", 2.0f);
    Invoke("StartManagers", 4.5f);
}

void GameplayManager::PlayStartAnimation() {
    engine::Log::Debug("Started");
    if (Managers::AudioManager* audio = Audio()) audio->PlaySound("kSFXStartSount");
    if (startPanel) startPanel->SetActive(true);
    if (startAnimation) startAnimation->SetTrigger(animationTrigger);
    Invoke("PlayBGM", 2.0f);
}

void GameplayManager::PlayBGM() {
    if (Managers::AudioManager* audio = Audio()) audio->PlayBGMSound();
}

void GameplayManager::StartManagers() {
    engine::Log::Debug("Ended.");
    // On the tutorial path the panel was never opened by PlayStartAnimation, and hiding it again
    // changes nothing.
    CloseStartPanel();
    StartManager();
}

void GameplayManager::CloseStartPanel() {
    if (startPanel) startPanel->SetActive(false);
}

// SetupPowerUpsModifiers must come before ApplyPowerUps, which passes on the speed modifier it has
// just computed. During a tutorial isPaused keeps its value, so the customers can start spawning
// while the clock still waits.
void GameplayManager::StartManager() {
    StartGameNormalMode();
    if (!TutorialActive()) isPaused = false;
    SetupPowerUpsModifiers();
    ApplyPowerUps();
}

void GameplayManager::StartGameNormalMode() {
    isHardMode = false;
    gameTime = static_cast<float>(level.GetStageTime());
    if (GameplayHUD* hud = GetGameplayHUD()) hud->SetMaxTime(gameTime);
    if (CustomerManager* customers = CustomerManager::GetInstance()) customers->StartCustomerSpawn();
    // From here on Update counts, PauseGame is accepted, a broken goal ends the level, and the
    // audio manager's query answers that a level is running.
    isGameInited = true;
    engine::Log::Info("Level running: {} s", gameTime);
}

void GameplayManager::Update() {
    if (isPaused || !isGameInited) return;
    gameTime -= engine::Time::DeltaTime();
    UpdateTextTime();
    const CustomerManager* customers = CustomerManager::GetInstance();
    // Customers who are still eating hold the level open past zero, so gameTime can go on falling,
    // to -3 for example. With no customer manager the level ends on the first frame below zero.
    if (gameTime < 0 && !(customers && customers->HasCustomersEating())) GameOver(true);
}

void GameplayManager::UpdateTextTime() {
    // Clamped for display only; gameTime itself keeps the negative value until the level ends or
    // is continued.
    if (GameplayHUD* hud = GetGameplayHUD()) hud->UpdateTime(std::max(gameTime, 0.0f));
}

// Tested from the top down, so the tiers must rise from first to third. With tiers of 100, 200 and
// 300, 250 coins give 2 stars and exactly 300 give 3.
int GameplayManager::StarsFor(float coins, const Models::StarsTier& tier) {
    if (coins >= static_cast<float>(tier.thirdTier)) return 3;
    if (coins >= static_cast<float>(tier.secondTier)) return 2;
    if (coins >= static_cast<float>(tier.firstTier)) return 1;
    return 0;
}

void GameplayManager::GameOver(bool openPanel) {
    // Cleared before anything else, so GoalForbids answers false and a goal flag set during the
    // steps below cannot end the level a second time.
    isGameInited = false;
    engine::Log::Debug("GameOver");
    CustomerManager* customers = CustomerManager::GetInstance();
    // Comes before the stars are counted, so coins credited through AddCoins during this call
    // still count towards the result.
    if (customers) customers->GetAllCoins();
    if (auto* bus = Managers::NotificationManager::GetInstance()) {
        bus->Notify(NotificationEvents::GameEvents, NotificationEventsValue::GameOver);
    }
    isPaused = true;
    if (Character* cook = Character::GetInstance()) cook->CancelAllInteractions();
    const int stars = StarsFor(levelCoins, GetLevelTier());
    const int served = customers ? customers->customersServed : 0;
    const int happy = customers ? customers->customersHappy : 0;
    // One entry per customer of the level. The result counts as all served only on equality: 5 of
    // 6 does not, while a level with an empty order and nobody served does.
    const int total = static_cast<int>(level.customerOrder.size());
    engine::Log::Info("Level over: {} coins, {} stars", levelCoins, stars);
    PlayerManager* player = PlayerManager::GetInstance();
    const std::optional<Managers::LevelSaveData> record =
        LevelHooks::RecordLevel({.xp = levelXP,
                                 .coins = levelCoins,
                                 .stars = stars,
                                 .clientServed = served,
                                 .servedAllClients = served == total,
                                 .totalClients = total,
                                 .customerHappy = happy,
                                 .burnedFood = playerBurnFood,
                                 .throwAwayFood = playerThrowAwayFood,
                                 .badHumor = clientsWithBadHumor});
    // Without a record there is nothing to show, so the end screen stays closed even when
    // openPanel is true.
    if (record && openPanel) {
        if (ViewManager* views = ViewManager::GetInstance()) {
            // The end screen belongs to the hub, above the kitchen.
            views->OpenViewController("StageOverviewViewController", std::any(*record));
        }
    }
    // The reward depends on neither the stars nor the record, only on openPanel and on the player
    // having power-up data.
    if (openPanel && player && player->powerUpPlayerData) {
        player->powerUpPlayerData->materialQtt += 1;
        // Saved now, so the secret ingredient is not lost when the player quits on the end screen.
        player->SaveGame();
    }
    // Runs with or without the end screen, so equipped skills last for one level and have to be
    // chosen again for the next.
    if (player) player->UnequipAllSkills();
}

void GameplayManager::GameOverForCustomers() {
    if (CustomerManager* customers = CustomerManager::GetInstance()) customers->GameOver();
}

// Adds 30 seconds only when the clock has practically run out, and counts negative time as zero
// first: -2 becomes 30 and 0.05 becomes 30.05. A level lost with 12 seconds left continues with
// 12.
float GameplayManager::TimeAfterContinue(float time) {
    return time <= 0.1f ? std::max(time, 0.0f) + 30.0f : time;
}

// Resumes the level that GameOver stopped, so both run flags are turned back. Coins and experience
// are kept, while the goal flags start clean so that the final record describes the continued
// play. The HUD's full time is not changed, and the clock's colours still refer to the original
// length.
void GameplayManager::TryAgain() {
    if (Managers::AudioManager* audio = Audio()) audio->PlayBGMSound();
    if (CustomerManager* customers = CustomerManager::GetInstance()) customers->TryAgain();
    gameTime = TimeAfterContinue(gameTime);
    ClearGoalFlags();
    isPaused = false;
    isGameInited = true;
}

// Refreshes the stations as StartGame does, but no InitializeLevel follows, so the computed keys
// remain in the list. With ignoreMusic set, the music is left as it is.
void GameplayManager::BacktoGameMenu(bool ignoreMusic) {
    if (GameplayHUD* hud = GetGameplayHUD()) hud->HideHud();
    ClearGoalFlags();
    UnlockStations();
    onBehaviousUpdate.Raise();
    if (!ignoreMusic) {
        if (Managers::AudioManager* audio = Audio()) audio->PlayMapBGMSound();
    }
}

void GameplayManager::ForceBehaviousUpdate() {
    onBehaviousUpdate.Raise();
}

// Refused during a tutorial, under an open view and outside a running level. The tutorial manager
// has a separate veto through CanPauseGame, which counts even when no tutorial is active.
void GameplayManager::PauseGame() {
    const ViewManager* views = ViewManager::GetInstance();
    if (TutorialActive() || (views && views->HasAnyViewOpened()) || !isGameInited) return;
    if (const TutorialManager* tutorial = TutorialManager::GetInstance();
        tutorial && !tutorial->CanPauseGame()) {
        engine::Log::Debug("Pause cancelled.");
        return;
    }
    isPaused = true;
    if (Managers::AudioManager* audio = Audio()) audio->PlaySound("kSFXButtonIn");
    if (ViewManager* openViews = ViewManager::GetInstance())
        openViews->OpenViewController("PauseViewController");
}

// Stops the clock without a sound, a view or the checks of PauseGame.
void GameplayManager::PauseGameLocal() {
    isPaused = true;
}

// Makes no checks of its own; outside a running level the clock still stands, because Update also
// asks for isGameInited.
void GameplayManager::ReturnFromPauseGame() {
    isPaused = false;
}

// ---- goals

void GameplayManager::ClearGoalFlags() {
    playerBurnFood = false;
    playerThrowAwayFood = false;
    clientsWithBadHumor = false;
}

// Takes the goal as a pointer to member, so the three setters below share one test. A level
// without objectives forbids nothing, and outside a running level the setters merely store their
// flag.
bool GameplayManager::GoalForbids(bool Models::LevelObjectives::*goal) const {
    return isGameInited && objectivesData && (*objectivesData).*goal;
}

void GameplayManager::SetPlayerBurnFood(bool value) {
    // Stored before the level may end, because GameOver copies the flag into the record. The two
    // setters below rely on the same order.
    playerBurnFood = value;
    if (value && GoalForbids(&Models::LevelObjectives::noBurnedFood)) GameOver(true);
}

void GameplayManager::SetPlayerThrowAwayFood(bool value) {
    playerThrowAwayFood = value;
    if (value && GoalForbids(&Models::LevelObjectives::noTrash)) GameOver(true);
}

void GameplayManager::SetClientsWithBadHumor(bool value) {
    clientsWithBadHumor = value;
    if (value && GoalForbids(&Models::LevelObjectives::noBadHumor)) GameOver(true);
}

// ---- station keys and processes

bool GameplayManager::IsProcessAllowed(const Models::Text& ingredientId, const Models::Text& statusId,
                                       const Models::Text& processId) const {
    // Ingredient, status and process must all match one entry; an empty list therefore allows
    // nothing.
    return std::any_of(allowedProcess.begin(), allowedProcess.end(),
                       [&](const Managers::RecipeProcess& process) {
                           return process.processID == processId && process.ingridientId == ingredientId &&
                                  process.statusId == statusId;
                       });
}

bool GameplayManager::IsStationUnlocked(const std::string& key) const {
    return std::find(stationsUnlocked.begin(), stationsUnlocked.end(), key) != stationsUnlocked.end();
}

// A null key is ignored and a repeated one is added once, so callers can pass on what they find
// without checking it.
void GameplayManager::AddStationKey(const Models::Text& key) {
    if (!key || IsStationUnlocked(*key)) return;
    stationsUnlocked.push_back(*key);
}

void GameplayManager::AddStationKeyOf(const Models::Text& ingredientId, const Models::Text& status) {
    const RestaurantManager* restaurants = Restaurants();
    if (!restaurants) return;
    const Models::StationsModel station = restaurants->GetStationsByIngredientAndStatus(ingredientId, status);
    if (!station.IsValid()) return;
    // A station that cannot be upgraded is known by its ingredient instead. An upgradable value
    // that is missing, empty or "0" gives the ingredient id as the key; a value such as "grill" is
    // the key itself.
    const bool noUpgradable =
        !station.upgradable || station.upgradable->empty() || *station.upgradable == "0";
    AddStationKey(noUpgradable ? station.ingredientId : station.upgradable);
}

// Rebuilds the key list from nothing. For each recipe reached so far it adds the station that
// holds the finished item, then follows the process requirements back to the stations needed to
// make it. Without restaurant content the list stays empty.
void GameplayManager::UnlockStations() {
    stationsUnlocked.clear();
    const RestaurantManager* restaurants = Restaurants();
    if (!restaurants) return;
    const int season = restaurants->CurrentSeason() + 1;
    const int levelNumber = restaurants->CurrentLevel() + 1;
    for (const Models::RecipesModel& recipe : restaurants->GetRecipes()) {
        // Earlier seasons count in full whatever their level: in season 2, level 1, a recipe
        // unlocked at season 1, level 9 is reached, while one from season 2, level 3 is not.
        const bool reached = recipe.recipeUnlockSeason < season ||
                             (recipe.recipeUnlockSeason == season && recipe.recipeUnlockLevel <= levelNumber);
        if (!reached) continue;
        AddStationKeyOf(recipe.ingredientId, recipe.ingredientStatus);
        if (auto requirements =
                restaurants->GetProcessRequirementsByResult(recipe.ingredientId, recipe.ingredientStatus)) {
            GetStationFromProcess(recipe, *requirements);
        }
    }
}

void GameplayManager::GetStationFromProcess(
    const Models::RecipesModel&, const std::vector<Models::ProcessRequirementsModel>& requirements) {
    FollowRequirements(requirements, 0);
}

// Walks one recipe's production chain backwards. If a dish needs a cooked patty that no station
// holds, the walk goes on to what the patty is made from and unlocks that ingredient's station,
// then the station that runs the cooking process.
void GameplayManager::FollowRequirements(const std::vector<Models::ProcessRequirementsModel>& requirements,
                                         int depth) {
    const RestaurantManager* restaurants = Restaurants();
    if (!restaurants) return;
    // The first call has depth 0, so 33 nested lists are followed before the walk gives up. Keys
    // added up to that point are kept.
    if (depth > kMaxRequirementDepth) {
        engine::Log::Error("Process requirements of {} lead back to themselves",
                           restaurants->CurrentRestaurantId());
        return;
    }
    for (const Models::ProcessRequirementsModel& requirement : requirements) {
        const Models::StationsModel maker = restaurants->GetStationsByIngredientAndStatus(
            requirement.ingredientId, requirement.ingredientStatus);
        // A station that supplies the ingredient ends this branch; only an ingredient without one
        // is traced further back.
        if (maker.IsValid()) {
            AddStationKeyOf(requirement.ingredientId, requirement.ingredientStatus);
        } else if (auto deeper = restaurants->GetProcessRequirementsByResult(requirement.ingredientId,
                                                                             requirement.ingredientStatus)) {
            FollowRequirements(*deeper, depth + 1);
        }
        // The station that runs the process is needed whichever way the ingredient was found, so
        // it is looked up outside the branches above.
        const Models::StationsModel runner = restaurants->GetStationByProcessId(requirement.processId);
        if (runner.IsValid()) AddStationKey(runner.upgradable);
    }
}

// Answers a default record when there is no restaurant, so callers test the result with IsValid.
Models::RecipesModel GameplayManager::HasTutorialInThisLevel() const {
    const RestaurantManager* restaurants = Restaurants();
    if (!restaurants) return {};
    return restaurants->GetRecipeForTutorial(restaurants->CurrentLevel() + 1,
                                             restaurants->CurrentSeason() + 1);
}

Models::StarsTier GameplayManager::GetLevelTier() const {
    return LevelHooks::IsHardMode() ? level.starTierHardMode : level.starTierNormalMode;
}

// ---- power-ups and patience

void GameplayManager::SetupPowerUpsModifiers() {
    // 1 is the neutral factor. Set before the early return, it keeps an empty catalogue from
    // leaving the bonuses of the previous level in place.
    powerUpSuperSpeedModifier = powerUpPatienceModifier = powerUpCoinRainModifier = 1;
    engine::Log::Debug("[PowerUp] start");
    const std::vector<Managers::LevelPowerUps::Entry> powerUps = Managers::LevelPowerUps::Catalogue();
    if (powerUps.empty()) return;
    PlayerManager* player = PlayerManager::GetInstance();
    if (player && !player->equipedSkills) {
        player->StartEquipSkill();
        engine::Log::Debug("[PowerUp] Equip skill is null");
    }
    struct Slot {
        Managers::PowerUpType type;
        Managers::equipedSkill skill;
        float* modifier;
    };
    // Each row ties a catalogue type to the skill the player equips and the member that receives
    // the factor. A new power-up of this kind needs its own row and a modifier that is reset
    // above.
    const Slot slots[] = {
        {Managers::PowerUpType::SuperSpeed, Managers::equipedSkill::SuperSpeed, &powerUpSuperSpeedModifier},
        {Managers::PowerUpType::Patience, Managers::equipedSkill::Patience, &powerUpPatienceModifier},
        {Managers::PowerUpType::CoinRain, Managers::equipedSkill::CoinRain, &powerUpCoinRainModifier},
    };
    for (const Slot& slot : slots) {
        const Managers::LevelPowerUps::Entry* record = nullptr;
        for (const Managers::LevelPowerUps::Entry& data : powerUps) {
            if (data.type != slot.type) continue;
            // A duplicate is reported but does not stop the search, and the last matching entry is
            // the one used.
            if (record)
                engine::Log::Error("Two power-ups of type {}: {} and {}", static_cast<int>(slot.type),
                                   record->key, data.key);
            record = &data;
        }
        // Without a catalogue entry or the player's power-up data the modifier keeps the neutral
        // 1.
        if (!record || !player || !player->powerUpPlayerData) continue;
        const auto& amounts = player->powerUpPlayerData->powerupAmount;
        const std::int32_t* owned = amounts ? amounts->find(record->key) : nullptr;
        // The bonus needs both a positive stock and the equipped skill; a percentage of 0.25 then
        // gives a factor of 1.25.
        const bool equipped =
            player->equipedSkills && std::find(player->equipedSkills->begin(), player->equipedSkills->end(),
                                               slot.skill) != player->equipedSkills->end();
        *slot.modifier = owned && *owned > 0 && equipped ? 1 + record->percentage : 1;
        // One unit is used up only when the factor really exceeds 1, so a power-up that is merely
        // owned, or has a percentage of 0, costs nothing.
        if (*slot.modifier > 1) Managers::LevelPowerUps::Spend(record->key, 1);
    }
    Character* cook = Character::GetInstance();
    // The trail is switched in both directions, because one left on by an earlier level would
    // otherwise stay visible without the speed.
    if (powerUpSuperSpeedModifier > 1) {
        if (cook && cook->superSpeedTrail) cook->superSpeedTrail->emitting = true;
        engine::Log::Debug("[PowerUp] speed >1");
    } else {
        powerUpSuperSpeedModifier = 1;
        if (cook && cook->superSpeedTrail) cook->superSpeedTrail->emitting = false;
        engine::Log::Debug("[PowerUp] speed = 1");
    }
}

void GameplayManager::ApplyPowerUps() {
    if (Character* cook = Character::GetInstance()) cook->ApplySpeedModifier(powerUpSuperSpeedModifier);
}

// InitGame calls this before the new modifiers exist, so the cook does not carry the last level's
// speed into the set-up.
void GameplayManager::ResetPowerUps() {
    if (Character* cook = Character::GetInstance()) cook->ResetSpeedModifier();
}

// Adds the patience of all decorations to the level's own, subtracts 1 and scales the result by
// the power-up. Decorations worth 5, a level value of 10 and a factor of 1.2 give 1.2 * (5 + 10 -
// 1) = 16.8. With no decorations and a level value of 1 the result is 0, whatever the power-up.
float GameplayManager::BonusPercentageModifier() const {
    float sum = 0;
    for (const Models::UpgradableLevelInfo& info : decorationsUpgradableLevelInfos) {
        sum += static_cast<float>(info.customerPatienceAdditionalPercentage);
    }
    const int patience = isHardMode ? level.patienceModifierHardMode : level.patienceModifierNormalMode;
    return powerUpPatienceModifier * (sum + static_cast<float>(patience) - 1);
}

// The HUD keeps a running total of its own, so it is passed the gain and not levelCoins. Coins
// added around this method would make the bar disagree with the final stars.
void GameplayManager::AddCoins(float coins) {
    levelCoins += coins;
    if (GameplayHUD* hud = GetGameplayHUD()) hud->UpdateProgressBar(coins);
}

void GameplayManager::AddXP(float xp) {
    levelXP += xp;
}

// ---- pictures and alerts

namespace {

// When the loader, the atlas or the name is missing, the callback is not called at all, so callers
// must not wait for it. The callback is moved into the lambda, which keeps it alive for as long as
// the loader holds the request.
void LoadFrom(const Models::Text& atlas, const Models::Text& name, GameplayManager::SpriteCallback callback) {
    AtlasSpriteLoader* loader = AtlasSpriteLoader::GetInstance();
    if (!loader || !atlas || !name) return;
    loader->GetSprite(*atlas, *name,
                      [callback = std::move(callback)](const std::shared_ptr<const engine::Sprite>& s) {
                          if (callback) callback(s);
                      });
}

}  // namespace

void GameplayManager::GetIngredientSprite(const Models::Text& name, SpriteCallback callback) {
    const RestaurantManager* restaurants = Restaurants();
    if (!name || !restaurants) return;
    LoadFrom(restaurants->RestaurantIngredientAtlasPath(), name, std::move(callback));
}

void GameplayManager::GetIngredientStationSprite(const Models::Text& name, SpriteCallback callback) {
    if (const RestaurantManager* restaurants = Restaurants()) {
        LoadFrom(restaurants->RestaurantStationIngredientAtlasPath(), name, std::move(callback));
    }
}

void GameplayManager::GetDecorationSprite(const Models::Text& name, SpriteCallback callback) {
    if (const RestaurantManager* restaurants = Restaurants()) {
        LoadFrom(restaurants->RestaurantDecorationAtlasPath(), name, std::move(callback));
    }
}

void GameplayManager::PlayHandsFullAnimation() {
    if (handsFullAlert) handsFullAlert->Play("HandsFullShow");
}

}  // namespace Brisolo::Gameplay
