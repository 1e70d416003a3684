/*
 * Turns a script's word into a queued purchase answer for the installed store client, where it
 * waits for its turn.
 */
#include "game/services/clients/local/LocalStoreAnswers.h"

#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalScriptHandle.h"
#include "game/services/clients/local/LocalStoreClient.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalStoreAnswers) {
    type.Method("Next", &LocalStoreAnswers::Next);
}

void LocalStoreAnswers::Next(const std::string& answer) {
    // The cast gives null for any other store client; QueueScriptAnswer then logs an error and the
    // answer is dropped.
    QueueScriptAnswer(dynamic_cast<LocalStoreClient*>(&ServiceClients::Current().Store()),
                      ParseLocalStoreAnswer(answer), answer, "Local store",
                      "confirm, cancel, fail, silent or dialog");
}

}  // namespace Brisolo::Services
