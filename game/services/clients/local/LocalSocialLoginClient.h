#pragma once
// The social login of local runs; no social network is reached. Each login takes the next answer
// input scripts queued (`call LocalSocialAnswers.Next "login"`, "cancel", "fail" or "dialog").
// With none queued, a window run asks the player in the login dialog (log in as a made-up local
// account, or cancel); a headless run has nobody to ask, so the login counts as cancelled. The
// client places the scripts' handle, persistent, on its first frame.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/services/clients/ISocialLoginClient.h"

namespace Brisolo::Services {

class LocalSocialLoginDialog;

enum class LocalSocialAnswer { LogIn, Cancel, Fail, Dialog };
// "login", "cancel", "fail", "dialog"; nothing for any other text.
std::optional<LocalSocialAnswer> ParseLocalSocialAnswer(std::string_view text);

class LocalSocialLoginClient final : public ISocialLoginClient, private engine::FrameSystem {
public:
    struct Options {
        std::string accountName = "Chef Marlo";
        std::string dialogLayout = "ui/LocalSocialLoginDialog";
    };

    explicit LocalSocialLoginClient(engine::Engine& engine);
    LocalSocialLoginClient(engine::Engine& engine, Options options);
    ~LocalSocialLoginClient() override;
    LocalSocialLoginClient(const LocalSocialLoginClient&) = delete;
    LocalSocialLoginClient& operator=(const LocalSocialLoginClient&) = delete;

    bool IsLogged() const override { return logged_; }
    void LogIn(const std::vector<std::string>& permissions,
               std::function<void(const SocialLoginResult&)> result) override;
    void LogOut() override;

    void QueueAnswer(LocalSocialAnswer answer) { answers_.push_back(answer); }
    // Whether a login with no answer queued shows the dialog (a window run) or counts as cancelled.
    void SetAsksPlayer(bool asks) { asksPlayer_ = asks; }
    // The dialog on screen, while there is one.
    LocalSocialLoginDialog* Dialog() const { return dialog_.Get(); }

private:
    using Result = std::function<void(const SocialLoginResult&)>;

    void OnFrameBegin() override;
    void Answer(LocalSocialAnswer answer, const Result& result, std::string error = {});
    void Ask(Result result);

    engine::Engine& engine_;
    Options options_;
    // Callbacks held by the dialog reach the client only while it lives.
    std::shared_ptr<LocalSocialLoginClient*> self_;
    engine::Ref<LocalSocialLoginDialog> dialog_;
    std::deque<LocalSocialAnswer> answers_;
    bool asksPlayer_ = false;
    bool logged_ = false;
    bool handlePlaced_ = false;
};

}  // namespace Brisolo::Services
