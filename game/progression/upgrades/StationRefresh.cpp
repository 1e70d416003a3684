/*
 * Keeps a single callback in the engine's statics. Install replaces the previous one, an empty
 * function turns it off, and Raise runs it before returning.
 */
#include "game/progression/upgrades/StationRefresh.h"

#include "engine/core/Engine.h"

namespace Brisolo::Managers::StationRefresh {
namespace {

struct Installed {
    std::function<void()> refresh;
};

}  // namespace

void Install(std::function<void()> refresh) {
    engine::Engine::Current().GetStatics().Get<Installed>().refresh = std::move(refresh);
}

void Raise() {
    const auto& installed = engine::Engine::Current().GetStatics().Get<Installed>();
    if (installed.refresh) installed.refresh();
}

}  // namespace Brisolo::Managers::StationRefresh
