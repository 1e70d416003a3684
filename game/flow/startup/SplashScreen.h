#pragma once
// Build scene 0: holds the start for half a second, asks whether remote content must be downloaded
// first, and hands over to the download screen, the consent scene or the launch scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Brisolo {

class SplashScreen : public engine::Component {
    ENGINE_COMPONENT(SplashScreen, engine::Component)
public:
    static constexpr double kBlockSeconds = 0.5;

    void Start() override;

    // The probe keys, one asset of each remote content group, in their constants' order.
    static std::vector<std::string> ProbeKeys();
    // Megabytes as the download screen shows them (a 32-bit float: bytes / 1024 / 1024).
    static float ToMegabytes(std::int64_t bytes);

private:
    engine::Routine StartupRoutine();
    engine::Routine OpenDownloadScreen(float sizeInMegabytes, bool sizeUnknown);
};

// Loads the consent scene (2), or the launch scene (3) once consent has been answered, in place of
// every loaded scene.
void LoadConsentOrLaunchScene();

}  // namespace Brisolo
