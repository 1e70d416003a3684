/*
 * Keeps the player's daily missions, counts progress on them, and credits mission and mystery-box
 * rewards. The records live in the player's profile; GetMissionsData repairs their order so that a
 * mission's index equals its type number, which the indexed lookups rely on. Coin gains and bus
 * notifications only raise the counters. UpdateMissionBoxesState derives the box states from them,
 * and CheckNewRewardToCollect refreshes those states and tells listeners whether something waits
 * to be collected. Without a loaded profile the missions are neither read nor changed.
 */
#include "game/meta/missions/MissionManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/frame/effects/CollectEffects.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/analytics/AttributionManager.h"

namespace Brisolo::Managers {
namespace {

// The event is kept in the current engine's statics instead of a C++ global, so its listeners
// belong to that engine instance.
struct MissionStatics {
    engine::Event<bool> rewardToCollect;
};

// Uniform in [minInclusive, maxInclusive].
std::int32_t Draw(std::int32_t minInclusive, std::int32_t maxInclusive) {
    engine::Random* random = engine::Engine::Current().Service<engine::Random>();
    // A range of one value needs no draw. An empty range such as 0 to -1 also gives its minimum,
    // so callers that pick an index check for an empty list first.
    if (!random || maxInclusive <= minInclusive) return minInclusive;
    // Adding 1 to the largest int32 would overflow, which is undefined for signed numbers, so this
    // bound is passed on unchanged.
    if (maxInclusive == std::numeric_limits<std::int32_t>::max())
        return random->Range(minInclusive, maxInclusive);
    // Range leaves out its upper bound, hence the + 1: Draw(1, 3) asks for Range(1, 4).
    return random->Range(minInclusive, maxInclusive + 1);
}

const char* TypeName(MissionBoxType type) {
    switch (type) {
        case MissionBoxType::Recipe:
            return "Recipe";
        case MissionBoxType::Coin:
            return "Coin";
        case MissionBoxType::Client:
            return "Client";
    }
    return "";
}

// Draws a number between two enum values, so whatever RewardType is numbered between them can come
// up. A kind inserted there would join the draw.
RewardType RandomPowerUpType() {
    return static_cast<RewardType>(Draw(static_cast<std::int32_t>(RewardType::SuperSpeedPowerUp),
                                        static_cast<std::int32_t>(RewardType::PatiencePowerUp)));
}

// Adds in 64 bits and holds the sum within int32, so a counter at 2147483647 stays there instead
// of wrapping to a negative number.
void AddSaturating(std::int32_t& value, std::int32_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

// Gives null both without a manager and before the profile is loaded, so one test covers both.
// Callers read playerData directly after it, which makes this the way to reach the player here.
PlayerManager* Player() {
    PlayerManager* player = PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() ? player : nullptr;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(MissionManager) {
    type.Method("CompleteAllMissions", &MissionManager::CompleteAllMissions);
    type.Method("ResetDailyGoals", &MissionManager::ResetDailyGoals);
}

engine::Event<bool>& MissionManager::onRewardToCollectDelegate() {
    return engine::Engine::Current().GetStatics().Get<MissionStatics>().rewardToCollect;
}

void MissionManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("dailyMissionConfigAsset", dailyMissionConfigAsset);
}

void MissionManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    // If the asset cannot be read, the default configuration stays: it has no difficulties and no
    // rewards, so targets are not set and box draws fail with a logged error.
    if (auto config = LoadAuthoredRecord<DailyMissionConfig>(dailyMissionConfigAsset))
        dailyMissionConfig = std::move(config).Value();
}

void MissionManager::Start() {
    if (PlayerManager* player = Player()) resetTime = player->GetMissionsResetTime();
    // Called for its repair of the saved list; the result is not needed.
    GetMissionsData();
    StartRoutine(WaitForLoadingSceneEnd());
}

// Holds the first reward check back until the map is shown with no view open, then a little
// longer, so listeners are not told during loading.
engine::Routine MissionManager::WaitForLoadingSceneEnd() {
    co_await engine::Until([this] { return CanShowNewDailyGoalPopup(); });
    co_await engine::Seconds(kRewardCheckDelay);
    CheckNewRewardToCollect();
}

void MissionManager::OnEnable() {
    coinsGained_ =
        PlayerEconomyManager::onGainSCDelegate().Subscribe([this](int coins) { UpdateCoinMission(coins); });
    if (auto* bus = NotificationManager::GetInstance()) {
        bus->Subscribe(this);
        // Remembers whether the subscription took place, since the bus may be missing now and
        // present later; OnDisable unsubscribes only if it did.
        subscribedToBus_ = true;
    }
}

void MissionManager::OnDisable() {
    coinsGained_.Reset();
    if (!subscribedToBus_) return;
    subscribedToBus_ = false;
    if (auto* bus = NotificationManager::GetInstance()) bus->UnSubscribe(this);
}

void MissionManager::OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) {
    if (tag != NotificationEvents::MissionEvents) return;
    // The cast matches std::string exactly, so a notification carrying a const char* is ignored.
    // The text is a restaurant id for a served customer and is compared with the recipe's name for
    // a delivered dish.
    const auto* id = std::any_cast<std::string>(&param);
    if (!id) return;
    if (value == NotificationEventsValue::CustomerServed) UpdateClientMission(*id);
    if (value == NotificationEventsValue::DishDelivered) UpdateRecipeMission(*id);
}

bool MissionManager::HasEnoughLevel() const {
    const PlayerManager* player = Player();
    return player && player->playerData->playerStars >= LevelToUnlockMissions();
}

bool MissionManager::CanShowNewDailyGoalPopup() const {
    // Asked every frame until true: never creates the switcher.
    const GameSceneManager* scenes = SingletonInstance<GameSceneManager>::GetInstance();
    // A missing view manager counts as no view being open.
    const ViewManager* views = ViewManager::GetInstance();
    const PlayerManager* player = Player();
    return scenes && !scenes->IsLaunchScene() && !scenes->IsLoadingScene() && scenes->IsGameMap() &&
           !(views && views->HasAnyViewOpened()) && player && player->playerData->mapTutorialComplete;
}

// Shows no popup itself: it renews the missions if the player's record says that a renewal is due.
void MissionManager::CheckDailyGoalsAvailablePopup() {
    const PlayerManager* player = Player();
    if (player && player->CanResetMissions()) ResetDailyGoals();
}

void MissionManager::ResetDailyGoals() {
    PlayerManager* player = Player();
    if (!player) return;
    player->ResetMissions(dailyMissionConfig.restartHour);
    // The box's flag is stored apart from the mission list, so renewing the missions does not
    // clear it. Left set, it would keep the next box from being reported as ready.
    SetBigPrizeCollected(false);
}

void MissionManager::UpdateMissionsResetTime() {
    if (PlayerManager* player = Player()) resetTime = player->GetMissionsResetTime();
}

// Returns the live list of the profile, so edits through the pointer change the player's data. A
// repair replaces the list's contents, so do not keep pointers to its elements across calls.
std::vector<MissionData>* MissionManager::GetMissionsData() {
    PlayerManager* player = Player();
    if (!player) return nullptr;
    std::vector<MissionData>& missions = player->GetForceMissionsData();
    bool mended = missions.size() != kMissionCount;
    std::vector<MissionData> inOrder;
    for (int index = 0; index < kMissionCount; ++index) {
        const auto type = static_cast<MissionBoxType>(index);
        auto found = std::find_if(missions.begin(), missions.end(),
                                  [type](const MissionData& data) { return data.missionType == type; });
        // Saved types 1, 0, 2 are put back as 0, 1, 2 with their progress kept. With 0, 0, 2 the
        // first 0 is used, the second is dropped and type 1 starts anew.
        mended = mended || found == missions.end() || found - missions.begin() != index;
        inOrder.push_back(found != missions.end() ? *found : MissionData(type));
    }
    // Assigned only after a real repair, so a list in good order keeps its elements where they
    // are.
    if (mended) {
        engine::Log::Error(
            "The saved daily missions were not one of each kind in order; missing kinds start anew");
        missions = std::move(inOrder);
    }
    return &missions;
}

// Sets up a fresh mission on first access: a client mission gets a restaurant, then the target is
// drawn. If no target can be set, a recipe or coin mission still counts as fresh and is tried
// again on the next call. CountedMission returns the same record without this setup.
MissionData* MissionManager::GetMissionData(MissionBoxType type) {
    std::vector<MissionData>* missions = GetMissionsData();
    if (!missions) return nullptr;
    MissionData& data = (*missions)[static_cast<std::size_t>(type)];
    if (!IsMissionDefault(&data)) return &data;
    if (type == MissionBoxType::Client) data.restaurant = GetRandomAvailableRestaurantId();
    SetMissionTargetAmount(data);
    return &data;
}

// Decides whether a mission still needs its setup. A single filled field is enough to end that, so
// storing progress or a dish before the target exists would leave the target at 0.
bool MissionManager::IsMissionDefault(const MissionData* data) {
    return !data || (data->currentAmount == 0 && data->targetAmount == 0 && data->restaurant.empty() &&
                     data->recipeName.empty() && data->recipeImageName.empty() &&
                     data->missionBoxState == MissionBoxState::InProgress);
}

std::string MissionManager::GetRandomAvailableRestaurantId() const {
    const PlayerManager* player = Player();
    const std::vector<std::string> unlocked =
        player ? player->UnlockedRestaurantIds() : std::vector<std::string>{};
    // The index below would be 0 even for an empty list, so that case has to leave first.
    if (unlocked.empty()) return "";
    return unlocked[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(unlocked.size()) - 1))];
}

// The result is a separate record that is not put into the player's list, and a client mission
// gets no restaurant here.
MissionData MissionManager::CreateMissionData(MissionBoxType type) const {
    MissionData data(type);
    SetMissionTargetAmount(data);
    return data;
}

void MissionManager::SetMissionTargetAmount(MissionData& data) const {
    const std::vector<MissionTarget>& difficulties = GetDifficulties(data.missionType);
    if (difficulties.empty()) {
        engine::Log::Error("The daily missions' asset has no difficulty for the {} mission",
                           TypeName(data.missionType));
        // The target keeps its value. At 0, the mission counts as in progress and the coin and
        // client counters stand still.
        return;
    }
    const MissionTarget& target =
        difficulties[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(difficulties.size()) - 1))];
    // The asset may give the two ends in either order: 30 and 10 draw from 10 to 30, both
    // included.
    const auto [low, high] = std::minmax(target.min, target.max);
    data.targetAmount = Draw(low, high);
}

// Returns a reference into the configuration, so it is valid only while dailyMissionConfig is not
// replaced.
const std::vector<MissionTarget>& MissionManager::GetDifficulties(MissionBoxType type) const {
    switch (type) {
        case MissionBoxType::Recipe:
            return dailyMissionConfig.recipeMissionTargets.difficulties;
        case MissionBoxType::Coin:
            return dailyMissionConfig.coinMissionTargets.difficulties;
        default:
            return dailyMissionConfig.clientMissionTargets.difficulties;
    }
}

std::optional<MissionManager::DishRequest> MissionManager::GetRecipeDishRequest(
    const std::string& restaurantId) const {
    const PlayerManager* player = Player();
    if (!player || !player->playerData->restaurantSaveDataDictionary) return std::nullopt;
    const auto& records = *player->playerData->restaurantSaveDataDictionary;
    auto found = records.find(restaurantId);
    // A restaurant without a saved record has no progress to choose a dish by, so there is no
    // request.
    if (found == records.end()) return std::nullopt;
    const auto [season, level] = found->second.GetLastSeasonAndLevel();
    // The saved pair is raised by one for the request: season 0 and level 4 become season 1 and
    // level 5. Mind the order, as the pair holds the season first and DishRequest the level first;
    // a swap would still compile.
    return DishRequest{restaurantId, level + 1, season + 1};
}

void MissionManager::GetRandomRecipeFromRestaurant(const std::string& restaurantId,
                                                   std::function<void(const RandomDish&)> callback) const {
    const std::optional<DishRequest> request = GetRecipeDishRequest(restaurantId);
    RestaurantManager* restaurants = RestaurantManager::GetInstance();
    // The callback is not called in this case, so callers cannot count on hearing back.
    if (!request || !restaurants) return;
    restaurants->GetRandomRecipeDataFromRestaurant(request->restaurantId, request->level, request->season,
                                                   std::move(callback));
}

// GetMissionData has to run first. Once a dish is stored the mission no longer counts as fresh, so
// a target that is still 0 would not be drawn afterwards.
void MissionManager::SetRecipeDish(const std::string& recipeName, const std::string& recipeImageName,
                                   const std::string& recipeAtlas, const std::string& restaurantId) {
    MissionData* recipe = CountedMission(MissionBoxType::Recipe);
    if (!recipe) return;
    recipe->recipeName = recipeName;
    recipe->recipeImageName = recipeImageName;
    recipe->recipeAtlas = recipeAtlas;
    recipe->restaurant = restaurantId;
}

MissionData* MissionManager::CountedMission(MissionBoxType type) {
    std::vector<MissionData>* missions = GetMissionsData();
    return missions ? &(*missions)[static_cast<std::size_t>(type)] : nullptr;
}

void MissionManager::UpdateRecipeMission(const std::string& ingredientId) {
    MissionData* recipe = CountedMission(MissionBoxType::Recipe);
    // The test for an empty name keeps a mission without a dish from matching an empty id.
    // Counting goes on past the target; the progress label holds the number down.
    if (recipe && !recipe->recipeName.empty() && recipe->recipeName == ingredientId && HasEnoughLevel())
        AddSaturating(recipe->currentAmount, 1);
}

void MissionManager::UpdateCoinMission(std::int32_t coins) {
    MissionData* coin = CountedMission(MissionBoxType::Coin);
    // A target of 0 means the mission is not set up yet. Counting coins now would make it look set
    // up, and GetMissionData would then not draw its target.
    if (coin && coin->targetAmount != 0 && HasEnoughLevel()) AddSaturating(coin->currentAmount, coins);
}

void MissionManager::UpdateClientMission(const std::string& restaurantId) {
    MissionData* client = CountedMission(MissionBoxType::Client);
    // Only customers served in the mission's own restaurant count.
    if (client && client->targetAmount != 0 && HasEnoughLevel() && client->restaurant == restaurantId)
        AddSaturating(client->currentAmount, 1);
}

void MissionManager::UpdateMissionBoxesState() {
    std::vector<MissionData>* missions = GetMissionsData();
    if (!missions) return;
    for (MissionData& data : *missions) {
        // The target of 0 is tested by itself, because 0 of 0 would otherwise pass as done. For a
        // target of 20, 19 is in progress, 20 is done, and 20 with the prize taken is collected.
        if (data.targetAmount == 0 || data.currentAmount < data.targetAmount) {
            data.missionBoxState = MissionBoxState::InProgress;
        } else if (data.prizeCollected) {
            data.missionBoxState = MissionBoxState::Collected;
        } else {
            data.missionBoxState = MissionBoxState::Done;
            if (auto* attribution = AttributionManager::GetInstance())
                attribution->SendEvent({{GameConstants::PRIZE_ID, std::string(TypeName(data.missionType))},
                                        {GameConstants::MISSION_RESTAURANT, data.restaurant},
                                        {GameConstants::MISSION_GOAL, data.targetAmount}},
                                       GameConstants::DAILY_MISSION_COMPLETED);
        }
    }
}

bool MissionManager::HasAnyMissionAtState(MissionBoxState state) {
    // The stored states are only as fresh as the last update, so they are derived again before the
    // search.
    UpdateMissionBoxesState();
    const std::vector<MissionData>* missions = GetMissionsData();
    return missions && std::any_of(missions->begin(), missions->end(), [state](const MissionData& data) {
               return data.missionBoxState == state;
           });
}

// Looks at the saved list directly, without the repair that GetMissionsData makes. It checks only
// the number of missions, not their types.
bool MissionManager::AreMissionsValid() const {
    const PlayerManager* player = Player();
    return player && player->missionData && player->missionData->size() == kMissionCount;
}

// Reads the states as they were last derived, so refresh them beforehand. An empty list would
// count as all collected, which is why the reward check tests AreMissionsValid first.
bool MissionManager::WereAllMissionsCollected() const {
    const PlayerManager* player = Player();
    return player && player->missionData &&
           std::all_of(player->missionData->begin(), player->missionData->end(), [](const MissionData& data) {
               return data.missionBoxState == MissionBoxState::Collected;
           });
}

// A profile without the general mission record counts as not having collected the box.
bool MissionManager::GetBigPrizeCollected() const {
    const PlayerManager* player = Player();
    return player && player->generalMissionData && player->generalMissionData->bigPrizeCollected;
}

void MissionManager::SetBigPrizeCollected(bool value) {
    if (PlayerManager* player = Player()) player->GetGeneralMissionData().bigPrizeCollected = value;
}

bool MissionManager::CheckNewRewardToCollect() {
    // Below the required stars listeners are not told anything, not even false.
    if (!HasEnoughLevel()) return false;
    GetMissionsData();
    // The order matters: HasAnyMissionAtState refreshes the box states that
    // WereAllMissionsCollected then reads. With no mission done, the result is still true when all
    // are collected and the box is not.
    const bool reward = AreMissionsValid() && (HasAnyMissionAtState(MissionBoxState::Done) ||
                                               (!GetBigPrizeCollected() && WereAllMissionsCollected()));
    if (onRewardToCollectDelegate().HasListeners()) onRewardToCollectDelegate().Raise(reward);
    return reward;
}

// The caller marks the mission as collected before this, or the check at the end would still find
// it done and report a reward.
void MissionManager::CollectMissionReward() {
    if (auto* economy = PlayerEconomyManager::GetInstance()) economy->AddHC(1);
    UI::CollectEffects::Play(UI::CCollectFXType::HardCurrency, 1);
    CheckNewRewardToCollect();
}

// Fills the counters only; the box states follow at the next refresh. A mission whose target is 0
// stays in progress.
void MissionManager::CompleteAllMissions() {
    if (std::vector<MissionData>* missions = GetMissionsData())
        for (MissionData& data : *missions) data.currentAmount = data.targetAmount;
}

std::optional<MysteryBoxReward> MissionManager::GetRandomMysteryBoxReward() {
    // Summed in 64 bits so that large weights cannot overflow before the limit is checked.
    // Negative weights count as 0.
    std::int64_t total = 0;
    for (const MysteryBoxReward& reward : dailyMissionConfig.rewards)
        total += std::max(0, reward.probability);
    std::optional<MysteryBoxReward> drawn;
    // An empty reward list ends here too, with a total of 0. The upper limit exists because Draw
    // works with int32.
    if (total <= 0 || total > std::numeric_limits<std::int32_t>::max()) {
        engine::Log::Error("The mystery box's reward weights add up to {}: nothing can be drawn", total);
    } else {
        std::int64_t remaining = total;
        // The weights need not add up to 100. With 50, 30 and 20, a draw of 51 to 100 picks the
        // first, 21 to 50 the second and 1 to 20 the third: for 25, 50 left is not below it, but
        // 20 left is. A weight of 0 leaves `remaining` unchanged and so cannot be picked.
        const std::int32_t r = Draw(1, static_cast<std::int32_t>(total));
        for (const MysteryBoxReward& reward : dailyMissionConfig.rewards) {
            remaining -= std::max(0, reward.probability);
            if (remaining < r) {
                drawn = reward;
                break;
            }
        }
    }
    // The draw neither credits nor marks anything; both wait for ReceivePrize.
    CheckNewRewardToCollect();
    return drawn;
}

void MissionManager::ReceivePrize(RewardType type, std::int32_t amount) {
    auto* economy = PlayerEconomyManager::GetInstance();
    switch (type) {
        case RewardType::SC:
            if (economy) economy->AddSC(amount);
            break;
        case RewardType::HC:
            if (economy) economy->AddHC(amount);
            break;
        case RewardType::SuperSpeedPowerUp:
        case RewardType::CoinRainPowerUp:
        case RewardType::PatiencePowerUp:
            ReceivePowerUp(type, amount);
            break;
        case RewardType::RandomPowerUp:
            // The concrete power-up is chosen here, because ReceivePowerUp has no key for the
            // random kind.
            ReceivePowerUp(RandomPowerUpType(), amount);
            break;
    }
    // Marked whatever the kind, once per entry of a pack. Crediting some other reward through this
    // method would therefore use up the current mystery box.
    SetBigPrizeCollected(true);
    CheckNewRewardToCollect();
}

void MissionManager::ReceivePowerUp(RewardType type, std::int32_t amount) {
    const char* key = type == RewardType::SuperSpeedPowerUp ? "prize_1"
                      : type == RewardType::CoinRainPowerUp ? "prize_2"
                      : type == RewardType::PatiencePowerUp ? "prize_3"
                                                            : nullptr;
    PlayerManager* player = Player();
    // A kind without a key, or a profile without power-up data, credits nothing.
    if (!key || !player || !player->powerUpPlayerData) return;
    auto& amounts = player->powerUpPlayerData->powerupAmount;
    // The map may not exist yet and is created on the first power-up; a new key then starts from 0
    // before the amount is added.
    if (!amounts) amounts.emplace();
    AddSaturating((*amounts)[key], amount);
}

std::string MissionManager::GetImagePathByType(RewardType type) const {
    if (type == RewardType::RandomPowerUp) type = RandomPowerUpType();
    const auto index = static_cast<std::size_t>(type);
    // The kind's number is the index into the asset's list. A negative number becomes a huge index
    // in the cast and is caught here too. The "" returned is then refused by SpriteAddress, so the
    // item keeps its template's picture.
    if (index >= dailyMissionConfig.rewardsImagePath.size()) {
        engine::Log::Error("The daily missions' asset has no reward picture for reward kind {}", index);
        return "";
    }
    return dailyMissionConfig.rewardsImagePath[index];
}

}  // namespace Brisolo::Managers
