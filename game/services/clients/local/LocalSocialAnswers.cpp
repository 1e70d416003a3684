/*
 * Turns a script's word into a queued login answer for the installed client, where it waits for
 * the next login.
 */
#include "game/services/clients/local/LocalSocialAnswers.h"

#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalScriptHandle.h"
#include "game/services/clients/local/LocalSocialLoginClient.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalSocialAnswers) {
    type.Method("Next", &LocalSocialAnswers::Next);
}

void LocalSocialAnswers::Next(const std::string& answer) {
    // The cast gives null for any other login client. QueueScriptAnswer checks the word first, so
    // a misspelt one is reported as such even then.
    QueueScriptAnswer(dynamic_cast<LocalSocialLoginClient*>(&ServiceClients::Current().SocialLogin()),
                      ParseLocalSocialAnswer(answer), answer, "Local social login",
                      "login, cancel, fail or dialog");
}

}  // namespace Brisolo::Services
