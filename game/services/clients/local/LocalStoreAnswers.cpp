#include "game/services/clients/local/LocalStoreAnswers.h"

#include "engine/core/Log.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalStoreClient.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalStoreAnswers) {
    type.Method("Next", &LocalStoreAnswers::Next);
}

void LocalStoreAnswers::Next(const std::string& answer) {
    const std::optional<LocalStoreAnswer> parsed = ParseLocalStoreAnswer(answer);
    if (!parsed) {
        engine::Log::Error("Local store: \"{}\" is not an answer (confirm, cancel, fail, silent or dialog)",
                           answer);
        return;
    }
    auto* store = dynamic_cast<LocalStoreClient*>(&ServiceClients::Current().Store());
    if (!store) {
        engine::Log::Error("Local store: no local store client is installed; \"{}\" is ignored", answer);
        return;
    }
    store->QueueAnswer(*parsed);
}

}  // namespace Brisolo::Services
