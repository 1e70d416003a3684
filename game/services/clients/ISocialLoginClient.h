#pragma once
#include <functional>

namespace Brisolo::Services {

// The social network's login client.
class ISocialLoginClient {
public:
    virtual ~ISocialLoginClient() = default;
    virtual bool IsLogged() const = 0;
    // Asks the player to log in; `result` hears whether they are logged in afterwards.
    virtual void LogIn(std::function<void(bool)> result) = 0;
    virtual void LogOut() = 0;
};

}  // namespace Brisolo::Services
