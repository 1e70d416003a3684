#include "tests/support/Harness.h"

#include "engine/app/EngineServices.h"

namespace test_support {

Harness::Harness(HarnessOptions options) {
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
    engine::InstallEngineServices(*engine_, setup);
}

Harness::~Harness() { engine_.reset(); }

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(kFrame);
        engine_->Step(kFrame);
    }
}

void Harness::RunFor(double seconds) {
    const double end = engine_->GetTime().RealTimeSinceStart() + seconds - 1e-9;
    while (engine_->GetTime().RealTimeSinceStart() < end) Step();
}

bool Harness::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    const double end = engine_->GetTime().RealTimeSinceStart() + timeoutSeconds;
    while (!done()) {
        if (engine_->GetTime().RealTimeSinceStart() >= end) return false;
        Step();
    }
    return true;
}

}  // namespace test_support
