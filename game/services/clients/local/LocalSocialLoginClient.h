#pragma once
// The social login of local runs: there is no social network, so each login is answered from a
// queue that input scripts fill (`call LocalSocialAnswers.Next "login"`, "cancel" or "fail");
// with nothing queued the player is taken to have cancelled. The client places the scripts'
// handle, persistent, on its first frame.
#include <deque>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/services/clients/ISocialLoginClient.h"

namespace Brisolo::Services {

enum class LocalSocialAnswer { LogIn, Cancel, Fail };
std::optional<LocalSocialAnswer> ParseLocalSocialAnswer(std::string_view text);

class LocalSocialLoginClient final : public ISocialLoginClient, private engine::FrameSystem {
public:
    explicit LocalSocialLoginClient(engine::Engine& engine);
    ~LocalSocialLoginClient() override;
    LocalSocialLoginClient(const LocalSocialLoginClient&) = delete;
    LocalSocialLoginClient& operator=(const LocalSocialLoginClient&) = delete;

    bool IsLogged() const override { return logged_; }
    void LogIn(const std::vector<std::string>& permissions,
               std::function<void(const SocialLoginResult&)> result) override;
    void LogOut() override { logged_ = false; }

    void QueueAnswer(LocalSocialAnswer answer) { answers_.push_back(answer); }

private:
    void OnFrameBegin() override;

    engine::Engine& engine_;
    std::deque<LocalSocialAnswer> answers_;
    bool logged_ = false;
    bool handlePlaced_ = false;
};

}  // namespace Brisolo::Services
