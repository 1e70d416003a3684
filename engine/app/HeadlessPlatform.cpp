/*
 * The platform of a run without a display: it pumps no events, never asks to quit and refuses
 * screenshots with an explanation, so a headless run has to be ended from elsewhere.
 */
#include "engine/app/Platform.h"

namespace engine {
namespace {

class HeadlessPlatform final : public Platform {
public:
    void PumpEvents() override {}
    bool QuitRequested() const override { return false; }
    bool IsHeadless() const override { return true; }
    bool SaveScreenshot(const std::filesystem::path&, std::string& error) override {
        error =
            "a headless run draws nothing; run with a window (or SDL_VIDEODRIVER=offscreen) for screenshots";
        return false;
    }
};

}  // namespace

std::unique_ptr<Platform> CreateHeadlessPlatform(Engine&) {
    return std::make_unique<HeadlessPlatform>();
}

}  // namespace engine
