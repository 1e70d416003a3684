#pragma once
// Collect effects asked for below the hub: the hub display installs its player when it wakes; without
// one (no hub overlay, as in tests of a single feature) a request shows nothing. One player per engine.
#include <functional>

#include "game/frame/effects/CollectFXParticlesData.h"

namespace Brisolo::UI::CollectEffects {

void InstallPlayer(std::function<void(const CollectFXParticlesData&)> player);
void Play(const CollectFXParticlesData& request);
// A request of that kind at that rate (capped at the maximum).
void Play(CCollectFXType type, float rate);

}  // namespace Brisolo::UI::CollectEffects
