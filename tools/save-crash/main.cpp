// Crash test of the save file: a child process saves a growing profile in a loop and is killed at
// random moments; after every kill the file must load to a complete profile holding at least every
// save the child had reported as written.
//
//   brisolo_save_crash [--kills N] [--seconds S] [--seed N]    run the test (exit 0 when it holds)
//   brisolo_save_crash --child DIR                              the saving child (started by the test)
//
// The child reports, as a 4-byte count on descriptor 3, the count it starts from once it is ready,
// then each written save.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/save/SaveTestProfile.h"

extern char** environ;

namespace {

using Brisolo::Managers::PlayerProfile;
using Brisolo::Managers::save_test::SaveTestRun;
using Clock = std::chrono::steady_clock;

constexpr int kReportFd = 3;
constexpr int kLevelsPerRestaurant = 100;
constexpr auto kChildLifetime = std::chrono::seconds(60);  // a child whose parent died stops by itself
// A sanitizer build starts slowly: the kill's moment is drawn from when the child is ready.
constexpr int kChildStartMs = 30000;

// The profile's growth counter: one level result per save, counted in the coins.
int Counter(const Brisolo::Managers::PlayerData& player) {
    return player.scAmount;
}

void Grow(PlayerProfile& profile) {
    Brisolo::Managers::PlayerData& player = *profile.playerData;
    Brisolo::Managers::save_test::AddLevelResult(player, Counter(player) / kLevelsPerRestaurant);
    ++player.scAmount;
}

int RunChild(const std::filesystem::path& folder) {
    engine::Log::SetConsoleEnabled(false);
    SaveTestRun run(folder);
    PlayerProfile profile;
    if (run.Manager().LoadGame()) {
        profile.Restore(*run.Manager().GetSaveFile());
    } else {
        profile = Brisolo::Managers::save_test::NewPlayerProfile();
        profile.playerData->scAmount = 0;
    }
    Brisolo::Managers::SaveGameManager::SetSnapshotSource(&profile);
    const std::int32_t start = Counter(*profile.playerData);
    if (::write(kReportFd, &start, sizeof start) != sizeof start) return 4;
    const auto stop = Clock::now() + kChildLifetime;
    while (Clock::now() < stop) {
        Grow(profile);
        if (!run.Manager().SaveGame()) return 3;
        const std::int32_t written = Counter(*profile.playerData);
        if (::write(kReportFd, &written, sizeof written) != sizeof written) return 4;
    }
    return 0;
}

// What a check found wrong, or nothing.
std::optional<std::string> CheckSave(const std::filesystem::path& folder, int confirmed, int& loadedCounter) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            return "a save file was found unreadable and moved aside: " + entry.path().string();
    SaveTestRun run(folder);
    if (!run.Manager().LoadGame()) return std::string("the save file does not load");
    const Brisolo::Managers::SaveFile& file = *run.Manager().GetSaveFile();
    if (!file.playerData || !file.powerUpPlayerData || !file.powerUpOvenDatas || !file.missionData ||
        !file.generalMissionData || !file.dailyBonusData || !file.audioConfig || !file.gachaData ||
        !file.privacySettings)
        return std::string("a section is missing");
    if (file.powerUpOvenDatas->size() != 4 || file.missionData->size() != 3 ||
        !file.powerUpPlayerData->powerupAmount || file.powerUpPlayerData->powerupAmount->size() != 3)
        return std::string("the power-ups, ovens or missions are incomplete");
    const Brisolo::Managers::PlayerData& player = *file.playerData;
    std::size_t levels = 0;
    for (const auto& [id, restaurant] : *player.restaurantSaveDataDictionary)
        levels += restaurant.levelSaveDatas ? restaurant.levelSaveDatas->size() : 0;
    loadedCounter = Counter(player);
    if (levels != static_cast<std::size_t>(loadedCounter) || player.playerStars != loadedCounter)
        return "the profile is torn: " + std::to_string(levels) + " level results for counter " +
               std::to_string(loadedCounter);
    // The child may finish one more save after its last report before the kill lands.
    if (loadedCounter < confirmed || loadedCounter > confirmed + 1)
        return "the file holds save " + std::to_string(loadedCounter) + " after save " +
               std::to_string(confirmed) + " was reported written";
    return std::nullopt;
}

struct Child {
    pid_t pid = -1;
    int reports = -1;  // read end of the child's report pipe
};

std::optional<Child> Spawn(const std::string& self, const std::filesystem::path& folder) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kReportFd);
    const std::string folderText = folder.string();
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>("--child"),
                               const_cast<char*>(folderText.c_str()), nullptr};
    Child child;
    const int failed = posix_spawn(&child.pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (failed != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    child.reports = pipeFds[0];
    return child;
}

// Reads the reports that arrive within `waitMs` (or until the first whole one, with `untilOne`);
// keeps the last whole one in `confirmed`. Answers whether a whole one arrived.
bool DrainReports(int fd, int waitMs, bool untilOne, int& confirmed, std::string& partial) {
    bool arrived = false;
    const auto until = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd poller{fd, POLLIN, 0};
        if (::poll(&poller, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) return arrived;
        char buffer[4096];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0) return arrived;  // the child is gone
        partial.append(buffer, static_cast<std::size_t>(count));
        const std::size_t whole = partial.size() / sizeof(std::int32_t) * sizeof(std::int32_t);
        if (whole > 0)
            std::memcpy(&confirmed, partial.data() + whole - sizeof(std::int32_t), sizeof(std::int32_t));
        partial.erase(0, whole);
        arrived = arrived || whole > 0;
        if (arrived && untilOne) return true;
    }
}

int RunTest(int kills, int seconds, std::uint32_t seed) {
    engine::Log::SetConsoleEnabled(false);
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) {
        std::fprintf(stderr, "cannot find this executable: %s\n", error.message().c_str());
        return 1;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brisolo-save-crash-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::printf("save crash test: seed %u, folder %s\n", seed, folder.string().c_str());

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(10, 250);
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    int confirmed = 0;
    int done = 0;
    int landedOnAFile = 0;
    std::optional<std::string> failure;
    while (done < kills && Clock::now() < deadline && !failure) {
        std::optional<Child> child = Spawn(self, folder);
        if (!child) {
            failure = "cannot start the child: " + std::string(std::strerror(errno));
            break;
        }
        std::string partial;
        const bool ready = DrainReports(child->reports, kChildStartMs, true, confirmed, partial);
        if (ready) DrainReports(child->reports, delayMs(random), false, confirmed, partial);
        ::kill(child->pid, SIGKILL);
        int status = 0;
        ::waitpid(child->pid, &status, 0);
        DrainReports(child->reports, 0, false, confirmed, partial);
        ::close(child->reports);
        ++done;
        if (WIFEXITED(status)) {
            failure = "the child stopped by itself with code " + std::to_string(WEXITSTATUS(status));
            break;
        }
        if (!ready) {
            failure = "the child was not ready within " + std::to_string(kChildStartMs) + " ms";
            break;
        }
        if (!std::filesystem::exists(folder / "saveFile.sv")) {
            if (confirmed > 0) failure = std::string("the save file is gone");
            continue;  // killed before its first save
        }
        ++landedOnAFile;
        int loaded = 0;
        failure = CheckSave(folder, confirmed, loaded);
        confirmed = loaded;  // the next child goes on from what the file holds
    }
    std::filesystem::remove_all(folder, error);
    if (!failure && landedOnAFile == 0) failure = "no kill happened after a save";
    if (failure) {
        std::fprintf(stderr, "FAILED after %d kills: %s\n", done, failure->c_str());
        return 1;
    }
    std::printf("passed: %d kills, %d of them checked a written file, %d saves in the final profile\n", done,
                landedOnAFile, confirmed);
    return 0;
}

int Number(const char* text) {
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 30;
    int seconds = 20;
    auto seed = static_cast<std::uint32_t>(Clock::now().time_since_epoch().count());
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--child" && hasValue) return RunChild(argv[i + 1]);
        if (flag == "--kills" && hasValue) {
            kills = Number(argv[++i]);
        } else if (flag == "--seconds" && hasValue) {
            seconds = Number(argv[++i]);
        } else if (flag == "--seed" && hasValue) {
            seed = static_cast<std::uint32_t>(Number(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--kills N] [--seconds S] [--seed N]\n", argv[0]);
            return 2;
        }
    }
    return RunTest(kills, seconds, seed);
}
