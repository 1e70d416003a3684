#pragma once
// What the upgrade screens ask of the hub display, which sits above them: the hub installs both when
// it wakes. Without a hub (tests of a single screen) the prestige update does nothing and answers
// false, and a queued effect is dropped. One set per engine.
#include <functional>

#include "game/frame/effects/CollectFXParticlesData.h"

namespace Brisolo::UI::HubPrestigeHooks {

struct Hooks {
    // The prestige bar, the queued effects and, when a prestige level was reached, its screen.
    std::function<void()> prestigeUpdate;
    // An effect played at the next arrival at the lobby.
    std::function<void(const CollectFXParticlesData&)> queueEffect;
};

void Install(Hooks hooks);
bool RunPrestigeUpdate();
void QueueEffect(const CollectFXParticlesData& request);
// A prestige effect at the default rate.
void QueuePrestigeEffect();

}  // namespace Brisolo::UI::HubPrestigeHooks
