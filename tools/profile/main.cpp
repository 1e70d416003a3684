// Writes a save file from a readable JSON profile, or prints a save file as JSON, with the game's
// own save writer and reader:
//
//   brisolo_profile write PROFILE.json DATA_DIR   the profile becomes DATA_DIR/saveFile.sv (and its
//                                                 privacy answer goes into DATA_DIR's stored settings)
//   brisolo_profile print DATA_DIR                the save file of DATA_DIR as JSON on standard output
//
// Profiles are the save record's JSON (tests/fixtures/profiles/ holds some). Exit codes: 0, 1 for a
// failure (named on standard error), 2 for bad usage.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/save/SavePaths.h"
#include "game/frame/save/SaveProfile.h"

namespace {

constexpr std::size_t kMaxProfileBytes = std::size_t{64} << 20;

int Usage() {
    std::fputs("usage: brisolo_profile write PROFILE.json DATA_DIR\n       brisolo_profile print DATA_DIR\n",
               stderr);
    return 2;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "brisolo_profile: %s\n", why.c_str());
    return 1;
}

// The save service's surroundings in a game run: the clock, the data folder and its stored settings.
class ProfileRun {
public:
    explicit ProfileRun(const std::filesystem::path& dataFolder)
        : clock_(engine_.SetService<engine::Clock>(std::make_shared<engine::SystemClock>())) {
        engine_.SetService(
            std::make_shared<Brisolo::Managers::SavePaths>(Brisolo::Managers::SavePaths{dataFolder, ""}));
        engine_.SetService(std::make_shared<engine::StoredSettings>(dataFolder, clock_));
    }

private:
    engine::Engine engine_;
    engine::Clock& clock_;
};

int Write(const std::filesystem::path& profileFile, const std::filesystem::path& dataFolder) {
    const auto text = engine::ReadFileBounded(profileFile, kMaxProfileBytes);
    if (!text) return Fail(profileFile.string() + ": " + text.Error());
    const auto profile = engine::ParseJson(text.Value(), {.rejectDuplicateKeys = true});
    if (!profile) return Fail(profileFile.string() + ": " + profile.Error());
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) return Fail(dataFolder.string() + ": " + error.message());
    ProfileRun run(dataFolder);
    const auto written = Brisolo::Managers::WriteSaveProfile(profile.Value());
    return written ? 0 : Fail(written.Error());
}

int Print(const std::filesystem::path& dataFolder) {
    ProfileRun run(dataFolder);
    const auto profile = Brisolo::Managers::ReadSaveProfile();
    if (!profile) return Fail(profile.Error());
    std::printf("%s\n", profile.Value().dump(2).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "write" && argc == 4) return Write(argv[2], argv[3]);
    if (command == "print" && argc == 3) return Print(argv[2]);
    return Usage();
}
