#pragma once
// The social login of a build without a social network: nobody is ever logged in, and a login
// attempt answers so at once, so the hub keeps offering its login button.
#include "game/services/clients/ISocialLoginClient.h"

namespace Brisolo::Services {

class LocalSocialLoginClient final : public ISocialLoginClient {
public:
    bool IsLogged() const override { return false; }
    void LogIn(std::function<void(bool)> result) override;
    void LogOut() override {}
};

}  // namespace Brisolo::Services
