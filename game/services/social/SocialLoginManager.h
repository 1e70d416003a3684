#pragma once
// The bridge to the social network's login, for the hub's and the settings' social buttons. It
// lives for the whole run and is created on first use; the login state belongs to the client in use
// (ServiceClients), read at each call so a test can swap it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/frame/Singleton.h"

namespace Brisolo::Services {

class ISocialLoginClient;
struct SocialLoginResult;

class SocialLoginManager : public Singleton<SocialLoginManager> {
    ENGINE_COMPONENT(SocialLoginManager, engine::Component)
public:
    static constexpr const char* FullTypeName = "Brisolo.Services.SocialLoginManager";
    using ActionCallback = std::function<void(bool)>;

    static inline const std::vector<std::string> ReadPermissions{"public_profile"};

    // The callback of the last LogIn that started a login; Like reports to it too. Given with an
    // owner, it is not called once the owner is gone.
    ActionCallback onLoginCompleted;

    bool IsLogged() const;
    // Logs in; when somebody is logged in already, logs out and answers false.
    void LogIn(ActionCallback callback, engine::Component* owner = nullptr);
    // The settings' toggle: logs out, or logs in reporting to the last LogIn's callback.
    void Like();

private:
    void AskLogIn(ISocialLoginClient& client);
    void AuthCallback(const SocialLoginResult& result);
    void Report(bool loggedIn);

    engine::Ref<engine::Component> callbackOwner_;
    bool callbackHasOwner_ = false;
};

}  // namespace Brisolo::Services
