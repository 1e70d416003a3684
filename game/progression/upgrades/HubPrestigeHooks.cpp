/*
 * Keeps one set of callbacks in the current engine's statics and forwards the upgrade screens'
 * requests to it, so those screens need not know the hub.
 */
#include "game/progression/upgrades/HubPrestigeHooks.h"

#include "engine/core/Engine.h"

namespace Brisolo::UI::HubPrestigeHooks {
namespace {

Hooks& Installed() {
    return engine::Engine::Current().GetStatics().Get<Hooks>();
}

}  // namespace

void Install(Hooks hooks) {
    // Replaces the whole set: a hook left empty in the new one is empty from then on.
    Installed() = std::move(hooks);
}

bool RunPrestigeUpdate() {
    const auto& update = Installed().prestigeUpdate;
    if (!update) return false;
    update();
    return true;
}

void QueueEffect(const CollectFXParticlesData& request) {
    if (const auto& queue = Installed().queueEffect) queue(request);
}

void QueuePrestigeEffect() {
    QueueEffect(CollectFXParticlesData(CCollectFXType::Prestige));
}

}  // namespace Brisolo::UI::HubPrestigeHooks
