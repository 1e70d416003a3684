/*
 * Passes the kitchen's power-up calls on to hooks held in the engine's statics, so neither side
 * needs to know the other.
 */
#include "game/progression/LevelPowerUps.h"

#include "engine/core/Engine.h"

namespace Brisolo::Managers::LevelPowerUps {
namespace {

Hooks& Installed() {
    return engine::Engine::Current().GetStatics().Get<Hooks>();
}

}  // namespace

void Install(Hooks hooks) {
    Installed() = std::move(hooks);
}

std::vector<Entry> Catalogue() {
    const Hooks& hooks = Installed();
    // Calling an empty std::function throws, so a hook that is not set is tested for first, here
    // and in Spend.
    return hooks.catalogue ? hooks.catalogue() : std::vector<Entry>{};
}

void Spend(const std::string& key, std::int32_t amount) {
    const Hooks& hooks = Installed();
    if (hooks.spend) hooks.spend(key, amount);
}

}  // namespace Brisolo::Managers::LevelPowerUps
