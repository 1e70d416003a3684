/*
 * Turns a script's word into a queued review answer for the installed client, where it waits for
 * the next review request.
 */
#include "game/services/clients/local/LocalReviewAnswers.h"

#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalReviewClient.h"
#include "game/services/clients/local/LocalScriptHandle.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalReviewAnswers) {
    type.Method("Next", &LocalReviewAnswers::Next);
}

void LocalReviewAnswers::Next(const std::string& answer) {
    // The cast gives null when another kind of review client is installed; QueueScriptAnswer logs
    // that and queues nothing.
    QueueScriptAnswer(dynamic_cast<LocalReviewClient*>(&ServiceClients::Current().Review()),
                      ParseLocalReviewAnswer(answer), answer, "In-app review", "rate, later, fail or dialog");
}

}  // namespace Brisolo::Services
