/*
 * Keeps the installed scene switches in the engine's statics and runs the one a button asks for.
 */
#include "game/hub/hud/HubNavigation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Brisolo::UI::HubNavigation {
namespace {

Switches& Installed() {
    return engine::Engine::Current().GetStatics().Get<Switches>();
}

void Run(const std::function<void()>& action, const char* what) {
    // Calling an empty std::function would throw, so a switch that was not installed is logged
    // instead.
    if (action)
        action();
    else
        engine::Log::Error("The hub cannot switch {}: no game flow is running", what);
}

}  // namespace

void Install(Switches switches) {
    // Replaces both switches together; one left empty does not keep its earlier action.
    Installed() = std::move(switches);
}

void SwitchToMap() {
    Run(Installed().toMap, "to the map");
}

void BackToRestaurant() {
    Run(Installed().backToRestaurant, "back to the restaurant");
}

}  // namespace Brisolo::UI::HubNavigation
