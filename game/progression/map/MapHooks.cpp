/*
 * Keeps the map's hooks in the current engine's statics; Install replaces the whole set at once.
 */
#include "game/progression/map/MapHooks.h"

#include "engine/core/Engine.h"

namespace Brisolo::Managers::MapHooks {

void Install(Hooks hooks) {
    engine::Engine::Current().GetStatics().Get<Hooks>() = std::move(hooks);
}

const Hooks& Get() {
    return engine::Engine::Current().GetStatics().Get<Hooks>();
}

}  // namespace Brisolo::Managers::MapHooks
