/*
 * Builds player profiles in memory, from a fresh one up to one grown result by result, and sets up
 * an engine whose clock, settings and save folder the test chooses. LargeProfile starts from
 * NewPlayerProfile and calls AddLevelResult in a loop. Values there are derived from the number of
 * results already present, so equal sizes give equal content apart from the times. Those times
 * come from SaveClock() while the profile is being built, so the clock's state at that moment ends
 * up in the data. LogLines works on its own and records log output between its construction and
 * destruction.
 */
#pragma once
// Profiles and a small run for exercising the save service without the player manager (through the
// game's own profile mapping): the save tests, the crash-test helper and the save benchmark share them.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/save/JsonDateTime.h"
#include "game/frame/save/SavePaths.h"
#include "game/progression/save/PlayerProfile.h"
#include "game/progression/save/SaveFile.h"
#include "game/progression/save/SaveGameManager.h"

namespace Brisolo::Managers::save_test {

// What a new player's profile holds once it is created.
inline PlayerProfile NewPlayerProfile() {
    PlayerProfile profile;
    PlayerData& player = profile.playerData.emplace();
    player.useNewRestaurantUX = true;
    player.useNewRestaurantUXPrestigePoints = true;
    player.playerLevel = 1;
    player.energyAmount = 50;
    player.scAmount = 200;
    player.hcAmount = 5;
    player.restaurantSaveDataDictionary.emplace();

    PowerUpPlayerData& powerUps = profile.powerUpPlayerData.emplace();
    powerUps.currentUnlockedSlotsAmount = 1;
    powerUps.slotState = {SlotState::Purchasable, SlotState::Purchasable, SlotState::Purchasable};
    auto& amounts = powerUps.powerupAmount.emplace();
    amounts["prize_1"] = 1;
    amounts["prize_3"] = 1;
    amounts["prize_2"] = 1;

    const PowerUpOvenState states[] = {PowerUpOvenState::Available, PowerUpOvenState::Unlockable,
                                       PowerUpOvenState::Locked, PowerUpOvenState::Locked};
    auto& ovens = profile.powerUpOvenDatas.emplace();
    // One oven per entry of states, in that order. The start time is the clock's reading now, so
    // profiles built at different clock times differ here.
    for (PowerUpOvenState state : states) {
        PowerUpOvenData& oven = ovens.emplace_back();
        oven.ovenState = state;
        oven.cookingStartTime = SaveClock().Now();
    }
    profile.missionData =
        std::vector<MissionData>{MissionData(MissionBoxType::Recipe), MissionData(MissionBoxType::Coin),
                                 MissionData(MissionBoxType::Client)};
    // emplace() makes these parts present with default values; without it they would stay absent
    // optionals.
    profile.generalMissionData.emplace();
    profile.dailyBonusData.emplace();
    profile.audioConfig.emplace();
    GachaData& gacha = profile.gachaData.emplace();
    gacha.resetFrequenceInHours = 12;
    gacha.drawSequence = {0, 1, 2, 3, 4};
    return profile;
}

// The id of restaurant `index` in grown profiles.
inline std::string RestaurantId(int index) {
    return "Restaurant" + std::to_string(index);
}

// Adds one won level to restaurant `index` (created when missing), with an upgrade record and, every
// tenth level, a running timed upgrade.
inline void AddLevelResult(PlayerData& player, int index) {
    // Each optional container is created only when absent. Calling emplace() on one that is
    // already filled would throw away the earlier results.
    auto& restaurants = player.restaurantSaveDataDictionary ? *player.restaurantSaveDataDictionary
                                                            : player.restaurantSaveDataDictionary.emplace();
    const std::string id = RestaurantId(index);
    RestaurantSaveData& restaurant = restaurants[id];
    restaurant.restaurantId = id;
    restaurant.unlocked = true;
    auto& levels =
        restaurant.levelSaveDatas ? *restaurant.levelSaveDatas : restaurant.levelSaveDatas.emplace();
    if (!restaurant.levelSaveDatasHardMode) restaurant.levelSaveDatasHardMode.emplace();
    // Counted before the new entry is added, so it is zero-based and drives the derived values
    // below. With 47 results present, number is 47: season 2, level 7, 3 stars, 197 coins,
    // greatService 2, and currentLevel becomes 8.
    const int number = static_cast<int>(levels.size());
    LevelSaveData& result = levels.emplace_back();
    result.season = number / 20;
    result.level = number % 20;
    result.completed = true;
    result.stars = 1 + number % 3;
    result.coins = 150 + number;
    result.clientServed = result.totalClients = 12;
    result.servedAllClients = true;
    result.greatService = number % 5;
    restaurant.currentSeason = result.season;
    restaurant.currentLevel = result.level + 1;

    auto& upgrades =
        restaurant.upgradeSaveData ? *restaurant.upgradeSaveData : restaurant.upgradeSaveData.emplace();
    upgrades.push_back({"station_" + std::to_string(number), 1 + number % 4});
    auto& running = restaurant.upgradeInProgressData ? *restaurant.upgradeInProgressData
                                                     : restaurant.upgradeInProgressData.emplace();
    // Number 0 qualifies too, so the first result already starts a timed upgrade: 25 results give
    // three, at 0, 10 and 20. The end time is stored as text, two hours after the clock's present
    // reading.
    if (number % 10 == 0)
        running.push_back({"decoration_" + std::to_string(number), number % 4,
                           JsonDateTime::ToText(SaveClock().Now().AddHours(2)), 25});
    // Goes up by one per result, whatever result.stars holds.
    ++player.playerStars;
}

// A long-played profile: `restaurants` restaurants with `levels` results each.
inline PlayerProfile LargeProfile(int restaurants, int levels) {
    // The nested loops fill one restaurant completely before the next. LargeProfile(3, 25) adds 75
    // results, and each restaurant ends with seasons 0 and 1. With zero levels no restaurant entry
    // is made at all. Dereferencing playerData relies on NewPlayerProfile having filled it.
    PlayerProfile profile = NewPlayerProfile();
    for (int index = 0; index < restaurants; ++index)
        for (int level = 0; level < levels; ++level) AddLevelResult(*profile.playerData, index);
    return profile;
}

// An engine with a fake clock, stored settings and the save folder set, and the save service.
class SaveTestRun {
public:
    explicit SaveTestRun(const std::filesystem::path& dataFolder,
                         engine::DateTime utcNow = engine::DateTime(2024, 3, 10, 9, 30, 0,
                                                                    engine::DateTimeKind::Utc),
                         engine::TimeSpan utcOffset = engine::TimeSpan(2, 0, 0))
        : clock_(engine_.SetService<engine::Clock>(std::make_shared<engine::FakeClock>(utcNow, utcOffset))) {
        // The clock is registered in the initializer list, before this body runs, because
        // StoredSettings is handed clock_ here.
        engine_.SetService(std::make_shared<SavePaths>(SavePaths{dataFolder, ""}));
        engine_.SetService(std::make_shared<engine::StoredSettings>(dataFolder, clock_));
    }

    engine::Engine& Engine() { return engine_; }
    // The cast holds because the constructor installs a FakeClock and clock_ refers to that
    // object.
    engine::FakeClock& Clock() { return static_cast<engine::FakeClock&>(clock_); }
    engine::StoredSettings& Settings() { return *engine_.Service<engine::StoredSettings>(); }
    SaveGameManager& Manager() { return *SaveGameManager::GetInstance(); }

private:
    // Must stay declared before clock_: members are initialized in declaration order, and clock_
    // is bound to what engine_.SetService returns.
    engine::Engine engine_;
    engine::Clock& clock_;
};

// The log lines written while it lives.
class LogLines {
public:
    LogLines()
        : id_(engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
              std::lock_guard lock(mutex_);
              lines_.push_back({level, std::string(line)});
          })) {}
    ~LogLines() { engine::Log::RemoveListener(id_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // How many lines of that level contain `part`.
    int Count(engine::LogLevel level, std::string_view part) const {
        std::lock_guard lock(mutex_);
        int count = 0;
        for (const auto& [lineLevel, line] : lines_)
            if (lineLevel == level && line.find(part) != std::string::npos) ++count;
        return count;
    }

private:
    // The mutex and the list are declared before id_ so that both exist when AddListener runs; a
    // line may arrive as soon as the listener is registered.
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    std::uint64_t id_;
};

}  // namespace Brisolo::Managers::save_test
