/*
 * Toggles the social login and passes its outcome to whoever asked for it. LogIn and Like both log
 * out a user who is already logged in; otherwise they go through AskLogIn, whose asynchronous
 * answer passes AuthCallback and reaches the stored callback in Report.
 */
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

void SocialLoginManager::LogIn(ActionCallback callback, engine::Component* owner) {
    ISocialLoginClient& client = Client();
    if (client.IsLogged()) {
        client.LogOut();
        // The logout is answered through the argument directly, so the callback stored by an
        // earlier login stays in place for Like.
        if (callback) callback(false);
        return;
    }
    onLoginCompleted = std::move(callback);
    callbackOwner_.Reset(owner);
    // An owner that was never given and one that has been destroyed both leave the reference
    // empty. This flag tells them apart: without an owner the callback is still called, with a
    // vanished one it is dropped.
    callbackHasOwner_ = owner != nullptr;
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
    client.LogIn(ReadPermissions, [self](const SocialLoginResult& result) {
        if (self) self->AuthCallback(result);
    });
}

void SocialLoginManager::AuthCallback(const SocialLoginResult& result) {
    // A login counts only with a token and neither an error nor a cancel.
    if (!result.error.empty()) {
        engine::Log::Error("Social login failed: {}", result.error);
        Report(false);
    } else if (result.cancelled || result.accessToken.empty()) {
        engine::Log::Info("User cancelled login");
        Report(false);
    } else {
        engine::Log::Info("Login Completed.");
        Report(true);
    }
}

void SocialLoginManager::Report(bool loggedIn) {
    if (!onLoginCompleted) return;
    if (callbackHasOwner_ && !callbackOwner_) {
        onLoginCompleted = nullptr;  // its screen is gone
        return;
    }
    // The callback is kept after the call, because a later Like reports to it as well.
    onLoginCompleted(loggedIn);
}

}  // namespace Brisolo::Services
