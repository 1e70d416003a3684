/*
 * Caches the configuration in a slot of the current engine's statics: the first Get fills it
 * through Load, later calls return the same object, and Set replaces its contents.
 */
#include "game/frame/config/GameConfiguration.h"

#include <optional>

#include "engine/core/Engine.h"
#include "game/frame/config/AuthoredRecord.h"

namespace Brisolo {
namespace {

struct Loaded {
    std::optional<BrisoloConfiguration> configuration;
};

BrisoloConfiguration Load() {
    auto loaded = LoadAuthoredRecord<BrisoloConfiguration>(GameConfiguration::kDocumentKey);
    return loaded ? std::move(loaded).Value() : BrisoloConfiguration{};  // the loader has logged why
}

}  // namespace

const BrisoloConfiguration& GameConfiguration::Get() {
    engine::Engine& engine = engine::Engine::Current();
    auto& slot = engine.GetStatics().Get<Loaded>();
    // The empty fallback fills the slot too, so a failed load is not tried again. A Set before the
    // first Get skips the load altogether.
    if (!slot.configuration) slot.configuration = Load();
    return *slot.configuration;
}

void GameConfiguration::Set(BrisoloConfiguration configuration) {
    // Assigning to a filled optional changes the record in place: references from earlier Get
    // calls see the new values, but pointers into its old restaurants dangle.
    engine::Engine::Current().GetStatics().Get<Loaded>().configuration = std::move(configuration);
}

}  // namespace Brisolo
