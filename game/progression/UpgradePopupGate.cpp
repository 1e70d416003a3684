/*
 * Keeps one test in the engine's statics; installing another replaces it, and asking calls
 * whichever is current.
 */
#include "game/progression/UpgradePopupGate.h"

#include "engine/core/Engine.h"

namespace Brisolo::Managers::UpgradePopupGate {
namespace {

struct Installed {
    std::function<bool()> hubAllows;
};

}  // namespace

void Install(std::function<bool()> hubAllows) {
    engine::Engine::Current().GetStatics().Get<Installed>().hubAllows = std::move(hubAllows);
}

bool HubAllows() {
    const auto& installed = engine::Engine::Current().GetStatics().Get<Installed>();
    // Calling an empty std::function throws, so an uninstalled test is caught first and answers
    // false.
    return installed.hubAllows && installed.hubAllows();
}

}  // namespace Brisolo::Managers::UpgradePopupGate
