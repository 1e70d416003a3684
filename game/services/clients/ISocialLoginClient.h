#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Brisolo::Services {

// What the social network answered to a login: a token when somebody logged in.
struct SocialLoginResult {
    std::string accessToken;
    std::string error;
    bool cancelled = false;
};

// The social network's login client.
class ISocialLoginClient {
public:
    virtual ~ISocialLoginClient() = default;
    virtual bool IsLogged() const = 0;
    // Asks the player to log in with the read permissions `permissions`; `result` hears the answer.
    virtual void LogIn(const std::vector<std::string>& permissions,
                       std::function<void(const SocialLoginResult&)> result) = 0;
    virtual void LogOut() = 0;
};

}  // namespace Brisolo::Services
