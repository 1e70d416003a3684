#pragma once
// The three daily missions: their generation from the authored ranges, the counting of coins gained
// (the wallet's coins-gained event), customers served and dishes delivered (the kitchen's mission
// events on the bus), their states, the one-gem collect, the mystery box and the timed reset.
//
// The mission list is the player manager's own (index = mission kind), so every change here is a
// change of the saved data; nothing here saves unless it says so. A list that a damaged save left
// short or out of order is mended (logged) before use. The missions exist only for players whose
// stars reach `enableAtLevel`.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/content/RewardType.h"
#include "game/frame/INotificationObserver.h"
#include "game/frame/SingletonInstance.h"
#include "game/meta/missions/DailyMissionConfig.h"
#include "game/progression/OtherRestaurantPicks.h"
#include "game/progression/records/MissionData.h"

namespace Brisolo::Managers {

class MissionManager : public SingletonInstance<MissionManager>, public INotificationObserver {
    ENGINE_COMPONENT(MissionManager, engine::Component)
public:
    static constexpr int kMissionCount = 3;
    static constexpr float kRewardCheckDelay = 0.5f;

    // Authored key of the tuning asset; read when the manager wakes (defaults when unreadable).
    std::string dailyMissionConfigAsset;
    DailyMissionConfig dailyMissionConfig;

    // Whether something waits to be collected (a done mission, or the mystery box).
    static engine::Event<bool>& onRewardToCollectDelegate();

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) override;

    engine::DateTime ResetTime() const { return resetTime; }
    std::int32_t LevelToUnlockMissions() const { return dailyMissionConfig.enableAtLevel; }
    bool HasEnoughLevel() const;
    bool CanShowNewDailyGoalsAvailablePopup() const { return HasEnoughLevel(); }
    // Not launching or loading, no view open, on the map, and the map tutorial finished.
    bool CanShowNewDailyGoalPopup() const;

    // ---- reset
    // Resets when the saved reset time has passed (or there is no record yet).
    void CheckDailyGoalsAvailablePopup();
    // New default missions, the next reset `restartHour` from now, the box not taken. Not saved; the
    // cached reset time is left as it was (UpdateMissionsResetTime refreshes it).
    void ResetDailyGoals();
    void UpdateMissionsResetTime();

    // ---- the missions
    // The player's list, mended to three records at their kinds' indexes; null without a profile.
    std::vector<MissionData>* GetMissionsData();
    // The record of that kind, generated first (target drawn, customer restaurant chosen) when default.
    MissionData* GetMissionData(MissionBoxType type);
    static bool IsMissionDefault(const MissionData* data);
    // An unlocked restaurant of the player, drawn uniformly; "" when none.
    std::string GetRandomAvailableRestaurantId() const;
    MissionData CreateMissionData(MissionBoxType type) const;
    // Draws a difficulty of the kind, then a target inside it; a kind without difficulties keeps 0
    // (logged) and a range authored upside down is read the right way round.
    void SetMissionTargetAmount(MissionData& data) const;
    const std::vector<MissionTarget>& GetDifficulties(MissionBoxType type) const;

    // The dish a recipe mission asks for, to be drawn from that restaurant's content: at or below the
    // player's furthest level there (season and level from 1). None when the player has no record of
    // the restaurant.
    struct DishRequest {
        std::string restaurantId;
        std::int32_t level = 1;
        std::int32_t season = 1;
    };
    std::optional<DishRequest> GetRecipeDishRequest(const std::string& restaurantId) const;
    // Asks the restaurant manager for such a dish; the answer comes on a later frame, or never (no
    // record of the restaurant, a content record that cannot be loaded or has no dish).
    void GetRandomRecipeFromRestaurant(const std::string& restaurantId,
                                       std::function<void(const RandomDish&)> callback) const;
    // Writes the drawn dish into the recipe mission (the caller saves).
    void SetRecipeDish(const std::string& recipeName, const std::string& recipeImageName,
                       const std::string& recipeAtlas, const std::string& restaurantId);

    // ---- counting (uncapped, not saved)
    void UpdateRecipeMission(const std::string& ingredientId);
    void UpdateCoinMission(std::int32_t coins);
    void UpdateClientMission(const std::string& restaurantId);

    // ---- states and collecting
    // Recomputes every state; each done, uncollected mission sends "daily_mission_completed".
    void UpdateMissionBoxesState();
    bool HasAnyMissionAtState(MissionBoxState state);
    bool AreMissionsValid() const;
    bool WereAllMissionsCollected() const;
    bool GetBigPrizeCollected() const;
    void SetBigPrizeCollected(bool value);
    // Answers (and raises onRewardToCollectDelegate with) whether anything waits; false, with nothing
    // raised, for a player below the unlock level.
    bool CheckNewRewardToCollect();
    // The gem of a mission the caller has just marked collected (saves), with its collect effect.
    void CollectMissionReward();
    // Debug: every mission's progress reaches its target.
    void CompleteAllMissions();

    // ---- the mystery box
    // A reward drawn by weight; none (logged) when the weights add up to nothing.
    std::optional<MysteryBoxReward> GetRandomMysteryBoxReward();
    // Credits one pack entry, then marks the box taken.
    void ReceivePrize(RewardType type, std::int32_t amount);
    // Adds to the player's power-up count directly: no change event, no save.
    void ReceivePowerUp(RewardType type, std::int32_t amount);
    const std::string& GetBigPrizeAtlasPath() const { return dailyMissionConfig.rewardImagesAtlas; }
    // The picture name of a reward kind (a random power-up's picture is drawn on its own); "" (logged)
    // when the asset has no picture for it.
    std::string GetImagePathByType(RewardType type) const;

protected:
    void OnInitialize() override;

private:
    engine::Routine WaitForLoadingSceneEnd();
    MissionData* CountedMission(MissionBoxType type);

    engine::DateTime resetTime;
    engine::Subscription coinsGained_;
    bool subscribedToBus_ = false;
};

}  // namespace Brisolo::Managers
