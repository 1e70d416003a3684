#include "game/services/social/SocialLoginManager.h"

#include "engine/core/Log.h"
#include "game/services/clients/ServiceClients.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(SocialLoginManager) {}

namespace {

ISocialLoginClient& Client() {
    return ServiceClients::Current().SocialLogin();
}

}  // namespace

bool SocialLoginManager::IsLogged() const {
    return Client().IsLogged();
}

void SocialLoginManager::LogIn(ActionCallback callback) {
    ISocialLoginClient& client = Client();
    if (client.IsLogged()) {
        client.LogOut();
        if (callback) callback(false);
        return;
    }
    onLoginCompleted = std::move(callback);
    AskLogIn(client);
}

void SocialLoginManager::Like() {
    ISocialLoginClient& client = Client();
    if (client.IsLogged())
        client.LogOut();
    else
        AskLogIn(client);
}

void SocialLoginManager::AskLogIn(ISocialLoginClient& client) {
    // The client may answer on a later frame, after this manager is gone.
    engine::Ref<SocialLoginManager> self(this);
    client.LogIn([self](bool loggedIn) {
        if (self) self->AuthCallback(loggedIn);
    });
}

void SocialLoginManager::AuthCallback(bool loggedIn) {
    engine::Log::Info("{}", loggedIn ? "Login Completed." : "User cancelled login");
    if (onLoginCompleted) onLoginCompleted(loggedIn);
}

}  // namespace Brisolo::Services
