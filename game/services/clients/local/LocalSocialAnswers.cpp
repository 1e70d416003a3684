#include "game/services/clients/local/LocalSocialAnswers.h"

#include "engine/core/Log.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalSocialLoginClient.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalSocialAnswers) {
    type.Method("Next", &LocalSocialAnswers::Next);
}

void LocalSocialAnswers::Next(const std::string& answer) {
    const std::optional<LocalSocialAnswer> parsed = ParseLocalSocialAnswer(answer);
    if (!parsed) {
        engine::Log::Error("Local social login: \"{}\" is not an answer (login, cancel or fail)", answer);
        return;
    }
    auto* social = dynamic_cast<LocalSocialLoginClient*>(&ServiceClients::Current().SocialLogin());
    if (!social) {
        engine::Log::Error("Local social login: no local client is installed; \"{}\" is ignored", answer);
        return;
    }
    social->QueueAnswer(*parsed);
}

}  // namespace Brisolo::Services
