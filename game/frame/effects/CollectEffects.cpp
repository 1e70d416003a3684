/*
 * Keeps one replaceable callback in the current engine's statics and forwards requests to it; the
 * form taking a kind and a rate builds a request first and then goes the same way.
 */
#include "game/frame/effects/CollectEffects.h"

#include "engine/core/Engine.h"

namespace Brisolo::UI::CollectEffects {
namespace {

struct Installed {
    std::function<void(const CollectFXParticlesData&)> player;
};

Installed& Hook() {
    return engine::Engine::Current().GetStatics().Get<Installed>();
}

}  // namespace

void InstallPlayer(std::function<void(const CollectFXParticlesData&)> player) {
    Hook().player = std::move(player);
}

void Play(const CollectFXParticlesData& request) {
    // A hook that was never filled holds an empty function, and calling that would throw.
    if (const auto& player = Hook().player) player(request);
}

void Play(CCollectFXType type, float rate) {
    CollectFXParticlesData request(type);
    request.SetRate(rate);
    Play(request);
}

}  // namespace Brisolo::UI::CollectEffects
