#include "game/services/clients/local/LocalSocialLoginClient.h"

#include "engine/core/Log.h"

namespace Brisolo::Services {

void LocalSocialLoginClient::LogIn(std::function<void(bool)> result) {
    engine::Log::Info("Social login: not logged in (this build has no social network)");
    if (result) result(false);
}

}  // namespace Brisolo::Services
