/*
 * Exercises saving and loading of the whole profile through real files in a temporary folder. A
 * save takes its data from the registered snapshot source and writes one envelope; a load reads
 * that file into the manager's SaveFile, from which a profile can be restored. Blocks with a
 * SaveTestRun of their own stand for separate starts of the game, so what passes from one to the
 * next goes through the folder or through objects the test itself keeps. Much of the rest guards
 * the player's data: a file that cannot be read is moved aside, or else left untouched.
 */
#include "game/progression/save/SaveGameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "game/frame/save/SaveEnvelope.h"
#include "game/services/clients/ServiceClients.h"
#include "tests/game/save/SaveTestProfile.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using engine::TimeSpan;
using save_test::LogLines;
using save_test::SaveTestRun;

// A failed read marks the test as failed and answers an empty string, so the caller goes on
// without touching a missing value.
std::string ReadBytes(const std::filesystem::path& path) {
    auto bytes = engine::ReadFileBounded(path, SaveGameManager::MaxFileBytes);
    EXPECT_TRUE(bytes) << bytes.Error();
    return bytes ? bytes.Value() : std::string();
}

// Binary mode keeps line-end bytes as they are. The stream is a temporary that closes at the end
// of the statement, so the file is complete when the next line reads it; an existing file is
// replaced.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keeps the reported levels in call order and drops custom events.
class LevelRecorder final : public Services::IUsageAnalyticsClient {
public:
    void CustomEvent(const std::string&, const Services::SinkParameters&) override {}
    void SetPlayerLevel(int level) override { levels.push_back(level); }
    std::vector<int> levels;
};

class SaveGameManagerTest : public ::testing::Test {
protected:
    std::filesystem::path SavePath() const { return folder / "saveFile.sv"; }

    // Saves `profile` in a run of its own and answers the file's bytes.
    std::string SaveInNewRun(PlayerProfile& profile) {
        // This run ends when the method returns, so the caller can load in a new run that has only
        // the file to go by. The profile belongs to the caller, since the manager is handed just
        // its address.
        SaveTestRun run(folder.Path());
        SaveGameManager::SetSnapshotSource(&profile);
        EXPECT_TRUE(run.Manager().SaveGame());
        return ReadBytes(SavePath());
    }

    test_support::TempDir folder;
};

TEST_F(SaveGameManagerTest, WithoutAFileLoadingAnswersFalseAndLogsIt) {
    SaveTestRun run(folder.Path());
    LogLines log;
    EXPECT_FALSE(run.Manager().LoadGame());
    EXPECT_EQ(run.Manager().GetSaveFile(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "No game saved!"), 1);
}

TEST_F(SaveGameManagerTest, AFileWrittenAndReadBackHoldsTheWholeProfileAndSavesToTheSameBytes) {
    PlayerProfile profile = save_test::LargeProfile(3, 25);
    // A prize, a mission target and a switched-off sound are set to values that a new record does
    // not have, so that losing them on the way would show.
    GachaPrizeSavedInfo& prize = profile.gachaData->currentPrizes.emplace_back();
    prize.type = GachaPrizeType::Station;
    prize.prizeId = "grill";
    (*profile.missionData)[1].targetAmount = 300;
    profile.audioConfig->bgmEnabled = false;
    const std::string first = SaveInNewRun(profile);
    auto text = SaveEnvelope::Unwrap(first);
    ASSERT_TRUE(text) << text.Error();
    // rfind with position 0 only looks at the start, so this asks whether the text begins with
    // playerData and its first member.
    EXPECT_EQ(text.Value().rfind(R"({"playerData":{"useNewRestaurantUX":true,)", 0), 0u);

    SaveTestRun run(folder.Path());
    LogLines log;
    ASSERT_TRUE(run.Manager().LoadGame());
    EXPECT_EQ(log.Count(LogLevel::Info, "Game Loaded"), 1);
    SaveFile* loaded = run.Manager().GetSaveFile();
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->playerData && loaded->playerData->restaurantSaveDataDictionary);
    EXPECT_EQ(loaded->playerData->restaurantSaveDataDictionary->size(), 3u);
    EXPECT_EQ(loaded->playerData->restaurantSaveDataDictionary->at("Restaurant2").levelSaveDatas->size(),
              25u);
    EXPECT_EQ(loaded->gachaData->currentPrizes.at(0).prizeId, "grill");
    EXPECT_EQ(loaded->missionData->at(1).targetAmount, 300);
    EXPECT_FALSE(loaded->audioConfig->bgmEnabled);

    // The loaded record goes into a second profile and is saved again. Equal bytes then cover the
    // members that have no expectation of their own above.
    PlayerProfile reloaded;
    reloaded.Restore(*loaded);
    SaveGameManager::SetSnapshotSource(&reloaded);
    ASSERT_TRUE(run.Manager().SaveGame());
    EXPECT_EQ(ReadBytes(SavePath()), first);
}

TEST_F(SaveGameManagerTest, SavingTwiceWithoutAChangeWritesIdenticalFiles) {
    SaveTestRun run(folder.Path());
    PlayerProfile profile = save_test::LargeProfile(2, 10);
    SaveGameManager::SetSnapshotSource(&profile);
    ASSERT_TRUE(run.Manager().SaveGame());
    const std::string first = ReadBytes(SavePath());
    // The run starts on 10 March at 11:30 local time, so 26 hours lead to 13:30 on the 11th, and
    // saveDate becomes the 11th without a time of day.
    run.Clock().Advance(26 * 3600);  // a new save date, which is not written
    ASSERT_TRUE(run.Manager().SaveGame());
    EXPECT_EQ(ReadBytes(SavePath()), first);
    EXPECT_EQ(run.Manager().GetSaveFile()->saveDate, DateTime(2024, 3, 11));
}

TEST_F(SaveGameManagerTest, OnlyTheFirstSaveOfANewPlayerReportsLevelOne) {
    // Both runs share one recorder, so its list adds up over them: three saves in the first run
    // give a single 1, and a save after loading in the second must add nothing.
    auto recorder = std::make_shared<LevelRecorder>();
    PlayerProfile profile = save_test::NewPlayerProfile();
    {
        SaveTestRun run(folder.Path());
        Services::ServiceClients::Current().usageAnalytics = recorder;
        SaveGameManager::SetSnapshotSource(&profile);
        for (int save = 0; save < 3; ++save) ASSERT_TRUE(run.Manager().SaveGame());
        EXPECT_EQ(recorder->levels, std::vector<int>{1});
    }
    SaveTestRun run(folder.Path());
    Services::ServiceClients::Current().usageAnalytics = recorder;
    SaveGameManager::SetSnapshotSource(&profile);
    ASSERT_TRUE(run.Manager().LoadGame());
    ASSERT_TRUE(run.Manager().SaveGame());
    EXPECT_EQ(recorder->levels, std::vector<int>{1});
}

TEST_F(SaveGameManagerTest, SavedDatesComeBackAsTheSameInstantInTheLoadingZone) {
    const DateTime utcNow(2024, 3, 10, 9, 30, 0, DateTimeKind::Utc);
    // 14:45:10 at UTC+2 is 12:45:10 UTC. Read at UTC-5 that is 07:45:10, and at UTC+9:30 it is
    // 22:15:10, which are the values expected below.
    const DateTime refill(2024, 3, 10, 14, 45, 10, DateTimeKind::Local);  // local time at UTC+2
    PlayerProfile profile = save_test::NewPlayerProfile();
    profile.playerData->energyRefillTime = refill;
    {
        SaveTestRun run(folder.Path(), utcNow, TimeSpan(2, 0, 0));
        SaveGameManager::SetSnapshotSource(&profile);
        ASSERT_TRUE(run.Manager().SaveGame());
    }
    const struct {
        TimeSpan offset;
        DateTime expected;
    } zones[] = {
        {TimeSpan(2, 0, 0), refill},
        {-TimeSpan(5, 0, 0), DateTime(2024, 3, 10, 7, 45, 10)},
        {TimeSpan(9, 30, 0), DateTime(2024, 3, 10, 22, 15, 10)},
    };
    for (const auto& zone : zones) {
        SaveTestRun run(folder.Path(), utcNow, zone.offset);
        ASSERT_TRUE(run.Manager().LoadGame());
        const DateTime loaded = run.Manager().GetSaveFile()->playerData->energyRefillTime;
        EXPECT_EQ(loaded, zone.expected) << zone.offset.TotalHours();
        // Two of the expected dates are built without naming a kind, so the kind is checked
        // separately.
        EXPECT_EQ(loaded.Kind(), DateTimeKind::Local);
    }
}

// A section that is not in the text stays as a new SaveFile has it: absent, except for
// privacySettings, which a new one already holds. Within a section that is there, missing members
// keep their defaults, so bgmEnabled stays true beside the stored sfxEnabled. The unknown "extra"
// member does not stop the load.
TEST_F(SaveGameManagerTest, MissingSectionsLoadAsANewSaveRecordHasThem) {
    WriteBytes(SavePath(),
               SaveEnvelope::Wrap(R"({"playerData":{},"audioConfig":{"sfxEnabled":false},"extra":[1,2]})"));
    SaveTestRun run(folder.Path());
    ASSERT_TRUE(run.Manager().LoadGame());
    const SaveFile& loaded = *run.Manager().GetSaveFile();
    ASSERT_TRUE(loaded.playerData);
    EXPECT_FALSE(loaded.powerUpPlayerData);
    EXPECT_FALSE(loaded.missionData);
    EXPECT_FALSE(loaded.gachaData);
    ASSERT_TRUE(loaded.audioConfig);
    EXPECT_FALSE(loaded.audioConfig->sfxEnabled);
    EXPECT_TRUE(loaded.audioConfig->bgmEnabled);
    ASSERT_TRUE(loaded.privacySettings);
    EXPECT_FALSE(loaded.privacySettings->hasAnswered);
}

TEST_F(SaveGameManagerTest, AnUnreadableFileIsKeptAsideAndANewProfileIsSavedBesideIt) {
    const std::string good = SaveEnvelope::Wrap(R"({"playerData":{"scAmount":5}})");
    // Damage is tried at each layer: the envelope, the JSON syntax, the member types and the
    // content. 4294967296 is 2^32, one more than 32 bits can hold. The later cases are well-formed
    // JSON, yet without a playerData record they count as unreadable too, even when other sections
    // hold data.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bad envelope", good.substr(0, good.size() - 1)},
        {"bad JSON", SaveEnvelope::Wrap(R"({"playerData":{"scAmount":5})")},
        {"duplicate key", SaveEnvelope::Wrap(R"({"audioConfig":{},"audioConfig":{}})")},
        {"wrong member type", SaveEnvelope::Wrap(R"({"playerData":{"scAmount":"many"}})")},
        {"number too large", SaveEnvelope::Wrap(R"({"playerData":{"scAmount":4294967296}})")},
        {"not an object", SaveEnvelope::Wrap("[]")},
        {"empty file", ""},
        {"no profile", SaveEnvelope::Wrap(R"({"audioConfig":{"sfxEnabled":false},"gachaData":{}})")},
        {"null profile", SaveEnvelope::Wrap(R"({"playerData":null,"missionData":[{}]})")},
        {"empty record", SaveEnvelope::Wrap("{}")},
        {"every section null",
         SaveEnvelope::Wrap(R"({"playerData":null,"powerUpPlayerData":null,"powerUpOvenDatas":null,)"
                            R"("missionData":null,"generalMissionData":null,"dailyBonusData":null,)"
                            R"("audioConfig":null,"gachaData":null,"privacySettings":null})")},
    };
    // The name carries the run's local time, 2024-03-10 11:30:00, which is the same in each pass
    // because the clock is a fake one.
    const std::filesystem::path aside = folder / "saveFile.sv.damaged-20240310-113000";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain name has to be free again for each case; while it is taken, the next damaged
        // file would need a numbered name.
        std::filesystem::remove(aside);
        WriteBytes(SavePath(), c.bytes);
        SaveTestRun run(folder.Path());
        LogLines log;
        EXPECT_FALSE(run.Manager().LoadGame());
        EXPECT_EQ(log.Count(LogLevel::Error, "saveFile.sv.damaged-20240310-113000"), 1);
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
        EXPECT_EQ(ReadBytes(aside), c.bytes);

        // A load that failed this way must not block saving, and the new save must leave the file
        // that was set aside as it is.
        PlayerProfile profile = save_test::NewPlayerProfile();
        SaveGameManager::SetSnapshotSource(&profile);
        ASSERT_TRUE(run.Manager().SaveGame());
        EXPECT_EQ(ReadBytes(aside), c.bytes);
        EXPECT_TRUE(SaveEnvelope::Unwrap(ReadBytes(SavePath())));
    }
}

TEST_F(SaveGameManagerTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    const std::string damaged = "not a save file";
    WriteBytes(SavePath(), damaged);
    // Every name the damaged file could move to is taken.
    const std::string stem = (folder / "saveFile.sv.damaged-20240310-113000").string();
    WriteBytes(stem, "");
    // With the plain name above and the suffixes -2 to -100, all 100 names are taken.
    for (int attempt = 2; attempt <= 100; ++attempt) WriteBytes(stem + "-" + std::to_string(attempt), "");

    SaveTestRun run(folder.Path());
    LogLines log;
    EXPECT_FALSE(run.Manager().LoadGame());
    PlayerProfile profile = save_test::NewPlayerProfile();
    SaveGameManager::SetSnapshotSource(&profile);
    // Saving is refused because saveFile.sv still holds the only copy of the damaged data. The log
    // was opened before the load, so its counts span both calls: one notice that the file stays,
    // and one failed save.
    EXPECT_FALSE(run.Manager().SaveGame());
    EXPECT_EQ(ReadBytes(SavePath()), damaged);
    EXPECT_EQ(log.Count(LogLevel::Error, "will not be overwritten"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Game not saved"), 1);
}

TEST_F(SaveGameManagerTest, AFailedWriteIsLoggedAndAnswered) {
    PlayerProfile profile = save_test::NewPlayerProfile();
    {
        // This folder was never created. The save has to fail and say so, without a "Game Saved"
        // line.
        SaveTestRun run(folder / "missing");
        LogLines log;
        SaveGameManager::SetSnapshotSource(&profile);
        EXPECT_FALSE(run.Manager().SaveGame());
        EXPECT_EQ(log.Count(LogLevel::Error, "Game not saved"), 1);
        EXPECT_EQ(log.Count(LogLevel::Info, "Game Saved"), 0);
    }
    {
        // The source registered in the block above must not carry over into this run, or this save
        // would succeed.
        SaveTestRun run(folder.Path());
        LogLines log;
        EXPECT_FALSE(run.Manager().SaveGame());  // nothing registered to take the profile from
        EXPECT_EQ(log.Count(LogLevel::Error, "Game not saved"), 1);
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
    }
}

// Clearing takes the address of the source that is going away and acts only if that one is
// registered. Without this check, a profile destroyed late could unregister the one that took its
// place, and later saves would fail.
TEST_F(SaveGameManagerTest, ASourceThatGoesAwayClearsOnlyItself) {
    SaveTestRun run(folder.Path());
    PlayerProfile current = save_test::NewPlayerProfile();
    PlayerProfile replaced = save_test::NewPlayerProfile();
    SaveGameManager::SetSnapshotSource(&current);
    SaveGameManager::ClearSnapshotSource(&replaced);
    EXPECT_TRUE(run.Manager().SaveGame());
    SaveGameManager::ClearSnapshotSource(&current);
    EXPECT_FALSE(run.Manager().SaveGame());
}

TEST_F(SaveGameManagerTest, TheFirstLoadOrSaveRemovesTheTemporariesOfInterruptedSaves) {
    // Only names that start with the save file's own name and the temporary mark are swept. The
    // settings file's temporary may belong to a write still under way, so it has to survive.
    WriteBytes(folder / "saveFile.sv.tmp-4242-0", "half a save");
    WriteBytes(folder / "settings.json.tmp-4242-1", "another writer's");
    SaveTestRun run(folder.Path());
    EXPECT_FALSE(run.Manager().LoadGame());
    EXPECT_FALSE(std::filesystem::exists(folder / "saveFile.sv.tmp-4242-0"));
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json.tmp-4242-1"));
}

// Notes each folder it is asked to open and hands out a reader that reports data, which tells it
// apart from the backup that the run answers with at first.
class FolderRecordingSource final : public Utils::GameSaveDataBackupSource {
public:
    class Reader final : public Utils::IGameSaveDataBackup {
    public:
        bool HasData() override { return true; }
        void CloseDBs() override {}
    };
    std::unique_ptr<Utils::IGameSaveDataBackup> Open(const std::string& folder) override {
        folders.push_back(folder);
        return std::make_unique<Reader>();
    }
    std::vector<std::string> folders;
};

TEST_F(SaveGameManagerTest, TheOlderVersionsFolderComesFromTheSavePaths) {
    SaveTestRun run(folder.Path());
    EXPECT_EQ(run.Manager().GetPath(), folder.Path().string());
    EXPECT_EQ(run.Manager().GetPathOldPah(), "");
    EXPECT_FALSE(run.Manager().GetGameSaveDataBackup()->HasData());

    // The folder and the source are changed in the middle of the run, and the next call has to use
    // both, so a backup fetched earlier must not be kept and handed out again.
    run.Engine().Service<SavePaths>()->oldVersionFolder = "/old/app_data";
    auto source = std::make_shared<FolderRecordingSource>();
    run.Engine().SetService<Utils::GameSaveDataBackupSource>(source);
    EXPECT_TRUE(run.Manager().GetGameSaveDataBackup()->HasData());
    EXPECT_EQ(source->folders, std::vector<std::string>{"/old/app_data"});
}

}  // namespace
}  // namespace Brisolo::Managers
