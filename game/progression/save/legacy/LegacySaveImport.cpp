/*
 * Carries an older version's save into the current player profile. ImportInto first checks that
 * there is data, then applies player level and credits, then crafting and power-up slots, then the
 * open restaurants, and finally derives the position and star count from what was stored. The
 * reads go through WithReader, which opens a fresh reader, runs one callback and closes the
 * databases again. Records that could not be read arrive as empty optionals and leave their part
 * of the profile as it was, while exceptions from opening or parsing leave through ImportInto to
 * its caller.
 */
#include "game/progression/save/legacy/LegacySaveImport.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/frame/config/GameConstants.h"
#include "game/progression/LevelResultStore.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/save/SaveGameManager.h"
#include "game/progression/save/legacy/GameSaveDataBackup.h"

namespace Brisolo::Managers {
namespace {

using Utils::GameSaveDataBackup;

// Levels count from 0 here, so a season's last level is its twentieth.
constexpr int kLastLevelOfSeason = 19;

// Throws when there is no older folder. A folder that exists but lacks the databases still yields
// a reader, whose HasData then throws.
std::unique_ptr<GameSaveDataBackup> OpenReader() {
    const std::string folder = SaveGameManager::GetInstance()->GetPathOldPah();
    if (folder.empty()) throw LegacySaveNotFound();
    return std::make_unique<GameSaveDataBackup>(folder);
}

// Closes the reader whichever way the reads end.
template <class Read>
auto WithReader(Read read) {
    auto reader = OpenReader();
    // Declared after the reader, so it is destroyed first and CloseDBs runs on a live object, also
    // when the callback throws. The callback's result is returned by value and does not depend on
    // the open connections.
    struct Closer {
        GameSaveDataBackup& reader;
        ~Closer() { reader.CloseDBs(); }
    } closer{*reader};
    return read(*reader);
}

// Currencies overwrite the profile's values, while the three power-up amounts are added to those
// already there. Running it twice would therefore count the power-ups twice.
void ImportCredits(PlayerManager& player, const Utils::CreditsFile& credits) {
    PlayerData& profile = *player.playerData;
    profile.creditNoAds = credits.kCreditNoAds;
    profile.noAds = profile.creditNoAds > 0;
    profile.scAmount = credits.kCreditSoftCurrency;
    profile.hcAmount = credits.kCreditHardCurrency;
    profile.energyAmount = credits.kCreditTrials;  // beyond the maximum when the older save held more
    // The credits above are imported even when the profile has no power-up data; only the
    // materials and power-up amounts are dropped.
    if (!player.powerUpPlayerData) return;
    PowerUpPlayerData& powerUps = *player.powerUpPlayerData;
    powerUps.materialQtt = credits.kCreditCraftingCurrency;
    auto& amounts = powerUps.powerupAmount ? *powerUps.powerupAmount : powerUps.powerupAmount.emplace();
    const auto raise = [&](const std::string& key, std::int32_t by) {
        std::int32_t& amount = amounts[key];
        // Saturating, because both the present amount and the imported one may be close to the
        // 32-bit limit.
        amount = engine::SaturatingAdd(amount, by);
    };
    raise(GameConstants::POWERUP_SPEED, credits.kCreditsSpeedPowerUp);
    raise(GameConstants::POWERUP_COINS, credits.kCreditsCoinRainPowerUp);
    raise(GameConstants::POWERUP_PATIENCE, credits.kCreditsPatiencePowerUp);
}

void ImportCrafting(PlayerManager& player, const Utils::CraftingSaveFile& crafting) {
    if (player.powerUpPlayerData)
        player.powerUpPlayerData->currentMaterialLimit = crafting.currentMaterialsLimitLevel;
    if (!player.powerUpOvenDatas) return;
    auto& ovens = *player.powerUpOvenDatas;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number and open all the ovens. With 3 owned slots and 5 ovens, ovens 0 to 2 become
    // available and the others keep their state.
    const auto owned = static_cast<std::size_t>(std::max(0, crafting.currentOwnedSlots));
    for (std::size_t oven = 0; oven < owned && oven < ovens.size(); ++oven)
        ovens[oven].ovenState = PowerUpOvenState::Available;
}

void ImportSlots(PlayerManager& player, const std::vector<Utils::PowerUpSaveFile>& slots) {
    if (!player.powerUpPlayerData || !player.powerUpPlayerData->slotState) return;
    auto& states = *player.powerUpPlayerData->slotState;
    // The older save may list more slots than the game has; those have nowhere to go.
    for (std::size_t slot = 0; slot < slots.size() && slot < states.size(); ++slot)
        if (slots[slot].state == "available") states[slot] = SlotState::Available;
}

// Copies finished levels of one mode into the restaurant's record. The list positions become the
// stored season and level, both counted from 0, so the row for season 1 is stored as season 0.
void ImportLevels(const std::vector<Utils::RestaurantLevelSaveFileList>& seasons, RestaurantSaveData& record,
                  bool hardMode) {
    for (std::size_t season = 0; season < seasons.size(); ++season) {
        const auto& levels = seasons[season].levels;
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const Utils::RestaurantLevelSaveFile& old = levels[level];
            // Locked or unfinished levels are left out, which matters later: PlaceCursors counts
            // one star for each stored normal result and continues after the last one.
            if (old.locked || !old.completed) continue;
            LevelSaveData result;
            result.season = static_cast<std::int32_t>(season);
            result.level = static_cast<std::int32_t>(level);
            result.completed = true;
            result.stars = old.stars;
            result.servedAllClients = old.servedAllCustomers;
            result.gotReward = old.starsRewardClaimed;
            // Both lists are created as soon as one level is imported. A restaurant with hard mode
            // results alone therefore has an empty normal list, a case PlaceCursors checks for.
            if (!record.levelSaveDatas) record.levelSaveDatas.emplace();
            if (!record.levelSaveDatasHardMode) record.levelSaveDatasHardMode.emplace();
            StoreLevelResult(hardMode ? *record.levelSaveDatasHardMode : *record.levelSaveDatas, result);
        }
    }
}

void ImportRestaurant(PlayerManager& player, const Utils::RestaurantSaveFile& old) {
    const auto& names = GameConstants::RESTAURANTS_OLD_SAVE_NAMES;
    if (std::find(names.begin(), names.end(), old.restaurantName) == names.end()) {
        engine::Log::Warning("Older restaurant \"{}\" past the known ones not imported", old.restaurantName);
        return;
    }
    // The profile must not hold this restaurant yet, whether from an earlier entry of the list or
    // from before the import; otherwise the import ends here instead of merging two records.
    if (player.playerData->restaurantSaveDataDictionary &&
        player.playerData->restaurantSaveDataDictionary->contains(old.restaurantName))
        throw std::runtime_error("older restaurant \"" + old.restaurantName + "\" met twice");
    RestaurantSaveData* record = player.CreateNewRestaurantData(old.restaurantName);
    if (!record) return;
    record->unlocked = true;
    record->restaurantLevel = old.restaurantLevel.value_or(0);
    // An upgradables table that failed to load leaves the optional empty, and the restaurant is
    // still imported with its levels.
    if (old.upgradableSaveFiles)
        for (const auto& upgradable : *old.upgradableSaveFiles)
            player.SaveUpgradeData(old.restaurantName, upgradable.id, upgradable.level, false);
    ImportLevels(old.seasonLevels, *record, false);
    ImportLevels(old.seasonLevelsHardMode, *record, true);
}

// Each restaurant continues after its highest imported level; the stars are one per normal result.
void PlaceCursors(PlayerData& profile) {
    profile.useNewRestaurantUX = true;
    if (!profile.restaurantSaveDataDictionary || profile.restaurantSaveDataDictionary->empty()) return;
    int stars = 0;
    // Goes over the whole dictionary, so this has to run after the last restaurant is imported.
    for (auto& [id, record] : *profile.restaurantSaveDataDictionary) {
        if (!record.levelSaveDatas) continue;
        record.playFirstTutorial = true;
        stars = engine::SaturatingAdd(stars, static_cast<std::int32_t>(record.levelSaveDatas->size()));
        // The last season and level are asked for only when there is at least one result. A
        // restaurant without any keeps its current position.
        if (record.levelSaveDatas->empty()) continue;
        const auto [season, level] = record.GetLastSeasonAndLevel();
        record.currentSeason = season;
        // Level 7 as the highest result continues at 8, but 19 stays at 19: the position does not
        // move on to the next season.
        record.currentLevel = level >= kLastLevelOfSeason ? level : level + 1;
    }
    profile.playerStars = stars;
}

}  // namespace

// Needs player.playerData to be set, since it is dereferenced without a check. Without the records
// table it returns before changing anything.
void LegacySaveImport::ImportInto(PlayerManager& player) {
    const bool hasData = WithReader([&](GameSaveDataBackup& reader) {
        if (!reader.HasData()) return false;
        PlayerData& profile = *player.playerData;
        profile.mapTutorialComplete = true;
        profile.upgradeTutorialComplete = true;
        if (const auto level = reader.GetPlayerLevelSaveData()) {
            profile.playerLevel = level->level;
            profile.experience = level->experience;
            // The older save has a single experience number, so it serves as both the current and
            // the total experience.
            profile.totalExperience = level->experience;
        }
        if (const auto credits = reader.GetCreditsData()) ImportCredits(player, *credits);
        return true;
    });
    if (!hasData) return;
    // Slots and crafting are both read before either is applied, so malformed text in one of them
    // throws with neither imported.
    const auto slots = WithReader([](GameSaveDataBackup& reader) { return reader.GetPowerUpData(); });
    const auto crafting = WithReader([](GameSaveDataBackup& reader) { return reader.GetCraftingData(); });
    if (crafting) ImportCrafting(player, *crafting);
    if (slots) ImportSlots(player, *slots);
    const auto restaurants =
        WithReader([](GameSaveDataBackup& reader) { return reader.GetRestaurantsSaveData(); });
    if (restaurants)
        for (const Utils::RestaurantSaveFile& old : *restaurants)
            if (old.open) ImportRestaurant(player, old);
    PlaceCursors(*player.playerData);
    engine::Log::Info("Old Save Restored");
}

// Reads the credit without touching a profile. Nullopt means no records table or a failed read; a
// table without a credits row answers 0, because the reader then returns a default record. A
// missing older folder throws, as in ImportInto.
std::optional<int> LegacySaveImport::ReadNoAdsCredit() {
    return WithReader([](GameSaveDataBackup& reader) -> std::optional<int> {
        if (!reader.HasData()) return std::nullopt;
        const auto credits = reader.GetCreditsData();
        if (!credits) return std::nullopt;
        return credits->kCreditNoAds;
    });
}

// Swaps the last path part named exactly "files" for "app_data" and keeps what surrounds it:
// "/data/files/app/files/" becomes "/data/files/app/app_data". A part such as "myfiles" does not
// match, and a path without a match, the empty one included, is returned unchanged.
std::string OlderVersionFolder(const std::string& filesFolder) {
    std::filesystem::path path(filesFolder);
    std::vector<std::filesystem::path> parts(path.begin(), path.end());
    // A trailing separator leaves an empty last part.
    while (!parts.empty() && parts.back().empty()) parts.pop_back();
    // Searching from the back finds the innermost match, so a parent folder with the same name is
    // left alone.
    const auto last = std::find(parts.rbegin(), parts.rend(), std::filesystem::path("files"));
    if (last == parts.rend()) return filesFolder;
    *last = "app_data";
    std::filesystem::path result;
    for (const auto& part : parts) result /= part;
    return result.string();
}

}  // namespace Brisolo::Managers
