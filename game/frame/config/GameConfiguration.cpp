#include "game/frame/config/GameConfiguration.h"

#include <optional>

#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Brisolo {
namespace {

struct Loaded {
    std::optional<BrisoloConfiguration> configuration;
};

BrisoloConfiguration Load(engine::Engine& engine) {
    engine::DocumentSource* documents = engine.Service<engine::DocumentSource>();
    std::string error = "no document source";
    std::shared_ptr<const engine::Json> json =
        documents ? documents->LoadDocument(GameConfiguration::kDocumentKey, error) : nullptr;
    if (!json) {
        engine::Log::Error("The game configuration could not be read: {}", error);
        return {};
    }
    auto loaded = LoadBrisoloConfiguration(*json, GameConfiguration::kDocumentKey);
    if (!loaded) return {};  // the loader has logged what is wrong
    return *loaded.Value();
}

}  // namespace

const BrisoloConfiguration& GameConfiguration::Get() {
    engine::Engine& engine = engine::Engine::Current();
    auto& slot = engine.GetStatics().Get<Loaded>();
    if (!slot.configuration) slot.configuration = Load(engine);
    return *slot.configuration;
}

void GameConfiguration::Set(BrisoloConfiguration configuration) {
    engine::Engine::Current().GetStatics().Get<Loaded>().configuration = std::move(configuration);
}

}  // namespace Brisolo
