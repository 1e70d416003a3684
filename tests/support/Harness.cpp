/*
 * Builds an engine over a data folder and a fake clock, moves it frame by frame, and lets a test
 * act on it and look at the outcome. The constructor settles the folder and the clock first,
 * because the engine services are set up with both. RunFor and RunUntil advance through Step, so
 * the clock and the engine move together. Taps, clicks and calls go to the script actions, while
 * saves and analytics are read back from the data folder.
 */
#include "tests/support/Harness.h"

#include "engine/app/EngineServices.h"
#include "engine/core/SceneSystem.h"
#include "engine/script/ScriptActions.h"
#include "engine/storage/AtomicFile.h"
#include "game/GameServices.h"
#include "game/frame/save/SaveEnvelope.h"
#include "game/frame/views/ViewController.h"
#include "game/frame/views/ViewManager.h"

namespace test_support {

Harness::Harness(HarnessOptions options) {
    // Only a folder made here is removed with the harness; one passed in stays, so a later harness
    // can start from what this one saved.
    if (options.dataDir.empty()) {
        ownDataDir_ = std::make_unique<TempDir>();
        dataDir_ = ownDataDir_->Path();
    } else {
        dataDir_ = options.dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    clock_ = std::make_shared<engine::FakeClock>(options.startUtc, options.utcOffset);
    engine_.emplace();
    engine::EngineServiceSetup setup;
    setup.headless = true;
    setup.seed = options.seed;
    setup.clock = clock_;
    setup.authoredAssets = options.authoredAssets;
    setup.builtAssets = options.builtAssets;
    setup.dataDir = dataDir_;
    setup.offline = options.offline;
    setup.localeEnvironment = options.localeEnvironment;
    engine::InstallEngineServices(*engine_, setup);
    // The game's services go in before the first scene is requested. No frame is stepped here;
    // that is left to the caller.
    if (options.bootGame) {
        Brisolo::InstallGameServices(*engine_);
        engine_->Service<engine::SceneSystem>()->LoadSceneAsync(0, engine::LoadSceneMode::Single);
    }
}

Harness::~Harness() {
    // The engine goes while the data folder still exists, as its services were given that path.
    engine_.reset();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees the new time.
        clock_->Advance(kFrame);
        engine_->Step(kFrame);
    }
}

void Harness::RunFor(double seconds) {
    // The small slack absorbs rounding in the summed frame times, so that one second takes 60
    // frames and not 61.
    const double end = engine_->GetTime().RealTimeSinceStart() + seconds - 1e-9;
    while (engine_->GetTime().RealTimeSinceStart() < end) Step();
}

bool Harness::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    const double end = engine_->GetTime().RealTimeSinceStart() + timeoutSeconds;
    // The condition is tested before the first frame and after each one, ahead of the timeout, so
    // success on the last frame still counts.
    while (!done()) {
        if (engine_->GetTime().RealTimeSinceStart() >= end) return false;
        Step();
    }
    return true;
}

namespace {

// "Type.member" into its two halves; empty halves when there is no point.
std::pair<std::string, std::string> SplitMember(const std::string& text) {
    // Splits at the first point: "A.B.C" gives "A" and "B.C".
    const auto point = text.find('.');
    if (point == std::string::npos) return {};
    return {text.substr(0, point), text.substr(point + 1)};
}

}  // namespace

std::string Harness::Tap(const std::string& nameOrPath) {
    return engine::RunTap(*engine_, {nameOrPath});
}

std::string Harness::Click(const std::string& typeDotField) {
    auto [type, field] = SplitMember(typeDotField);
    if (type.empty()) return "click wants Type.field, not \"" + typeDotField + "\"";
    return engine::RunClick(*engine_, {type, field});
}

std::string Harness::Call(const std::string& typeDotMethod, engine::MethodArg arg) {
    auto [type, method] = SplitMember(typeDotMethod);
    if (type.empty()) return "call wants Type.Method, not \"" + typeDotMethod + "\"";
    return engine::RunCall(*engine_, {type, method, std::move(arg)});
}

std::vector<std::string> Harness::OpenViews() const {
    std::vector<std::string> open;
    if (auto* views = Brisolo::ViewManager::GetInstance()) {
        for (Brisolo::ViewController* view : views->GetSubscribedViewControllers()) {
            if (view->IsViewOpenned()) open.push_back(view->GetType().Name());
        }
    }
    return open;
}

std::optional<Brisolo::Managers::SaveFile> Harness::ReadSave() const {
    // The file may hold up to 64 MiB; then the envelope, the JSON and the record must each read,
    // and the first failure gives an empty result.
    auto bytes = engine::ReadFileBounded(dataDir_ / "saveFile.sv", 64u << 20);
    if (!bytes) return std::nullopt;
    auto text = Brisolo::Managers::SaveEnvelope::Unwrap(bytes.Value());
    if (!text) return std::nullopt;
    auto json = engine::ParseJson(text.Value());
    if (!json) return std::nullopt;
    auto record = engine::ReadRecord<Brisolo::Managers::SaveFile>(json.Value());
    if (!record) return std::nullopt;
    return std::move(record).Value();
}

std::vector<Brisolo::Services::LoggedCall> Harness::Events(Brisolo::Services::AnalyticsSink sink) const {
    return Brisolo::Services::ReadAnalyticsLog(dataDir_, sink);
}

}  // namespace test_support
