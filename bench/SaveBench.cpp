// Save and load of a long-played profile (20 restaurants of 100 level results, with upgrades running),
// next to a plain write + fsync of the same bytes: the difference is the cost of building the snapshot,
// the JSON and the atomic replace.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/game/save/SaveTestProfile.h"
#include "tests/support/TempDir.h"

namespace {

using Brisolo::Managers::PlayerProfile;
using Brisolo::Managers::save_test::LargeProfile;
using Brisolo::Managers::save_test::SaveTestRun;

// All three benchmarks build their profile from these two numbers, 20 × 100 = 2000 level results,
// so their times can be compared.
constexpr int kRestaurants = 20;
constexpr int kLevels = 100;

// Folder, manager and profile are set up ahead of the loop, so the timed part is SaveGame alone,
// repeated over the same profile and target file.
void BM_SaveLargeProfile(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    test_support::TempDir folder;
    SaveTestRun run(folder.Path());
    PlayerProfile profile = LargeProfile(kRestaurants, kLevels);
    Brisolo::Managers::SaveGameManager::SetSnapshotSource(&profile);
    for (auto _ : state) {
        if (!run.Manager().SaveGame()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    // Read after the loop, so the size lookup is not timed.
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(folder / "saveFile.sv"));
}
BENCHMARK(BM_SaveLargeProfile)->Unit(benchmark::kMillisecond);

// The inner block destroys the saving run before timing starts. Each iteration then builds its own
// SaveTestRun on the folder, so no load finds data an earlier one left in memory, and the time
// includes setting up and tearing down that run.
void BM_LoadLargeProfile(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    test_support::TempDir folder;
    {
        SaveTestRun run(folder.Path());
        PlayerProfile profile = LargeProfile(kRestaurants, kLevels);
        Brisolo::Managers::SaveGameManager::SetSnapshotSource(&profile);
        // No return is needed: after SkipWithError the range-for below runs no iterations.
        if (!run.Manager().SaveGame()) state.SkipWithError("the save failed");
    }
    for (auto _ : state) {
        SaveTestRun run(folder.Path());
        if (!run.Manager().LoadGame()) {
            state.SkipWithError("the load failed");
            break;
        }
        // Keeps the compiler from treating the loaded result as unused.
        benchmark::DoNotOptimize(run.Manager().GetSaveFile());
    }
}
BENCHMARK(BM_LoadLargeProfile)->Unit(benchmark::kMillisecond);

// The floor: the same bytes written in place with one fsync.
void BM_PlainWriteAndFsyncOfTheSameBytes(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    test_support::TempDir folder;
    std::string bytes;
    {
        SaveTestRun run(folder.Path());
        PlayerProfile profile = LargeProfile(kRestaurants, kLevels);
        Brisolo::Managers::SaveGameManager::SetSnapshotSource(&profile);
        if (!run.Manager().SaveGame()) state.SkipWithError("the save failed");
        // The read is capped at 64 << 20 = 67108864 bytes, or 64 MiB; a larger profile needs a
        // larger cap.
        auto read = engine::ReadFileBounded(folder / "saveFile.sv", std::size_t{64} << 20);
        if (!read) state.SkipWithError("the file cannot be read");
        bytes = read ? read.Value() : std::string();
    }
    const std::string path = (folder / "plain.sv").string();
    for (auto _ : state) {
        // O_TRUNC empties the file on each pass, so every iteration writes the full length from
        // offset 0.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The && chain stops at the first failure: no write without a descriptor, no fsync after a
        // short write. A short write counts as failed, since its time would be for fewer bytes.
        const bool written = fd >= 0 &&
                             ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                             ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!written) {
            state.SkipWithError("the plain write failed");
            break;
        }
    }
    state.counters["fileBytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlainWriteAndFsyncOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
