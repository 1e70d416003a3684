/*
 * Answers logins without a network. LogIn picks a queued answer or the default, and sends it
 * either straight to Answer or through Ask, which opens the dialog and calls Answer once the
 * player decides. Answer is where every login ends: it updates logged_, logs the outcome and calls
 * the game back. The first frame places the object scripts use to queue answers.
 */
#include "game/services/clients/local/LocalSocialLoginClient.h"

#include "engine/core/Log.h"
#include "game/services/clients/local/LocalScriptHandle.h"
#include "game/services/clients/local/LocalSocialAnswers.h"
#include "game/services/clients/local/LocalSocialLoginDialog.h"

namespace Brisolo::Services {

std::optional<LocalSocialAnswer> ParseLocalSocialAnswer(std::string_view text) {
    if (text == "login") return LocalSocialAnswer::LogIn;
    if (text == "cancel") return LocalSocialAnswer::Cancel;
    if (text == "fail") return LocalSocialAnswer::Fail;
    if (text == "dialog") return LocalSocialAnswer::Dialog;
    return std::nullopt;
}

LocalSocialLoginClient::LocalSocialLoginClient(engine::Engine& engine)
    : LocalSocialLoginClient(engine, Options{}) {}

LocalSocialLoginClient::LocalSocialLoginClient(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), self_(std::make_shared<LocalSocialLoginClient*>(this)) {
    engine_.AddFrameSystem(*this);
}

LocalSocialLoginClient::~LocalSocialLoginClient() {
    // Goes first so that a dialog callback running during or after teardown finds the weak pointer
    // expired and does not touch the client.
    self_.reset();
    engine_.RemoveFrameSystem(*this);
    if (dialog_) engine_.Destroy(&dialog_->gameObject());
}

// The requested permissions are ignored. Except when the dialog opens, the result callback runs
// before this method returns, so callers must be ready for it by then.
void LocalSocialLoginClient::LogIn(const std::vector<std::string>&, Result result) {
    LocalSocialAnswer answer = asksPlayer_ ? LocalSocialAnswer::Dialog : LocalSocialAnswer::Cancel;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    if (answer == LocalSocialAnswer::Dialog)
        Ask(std::move(result));
    else
        Answer(answer, result);
}

void LocalSocialLoginClient::LogOut() {
    if (logged_) engine::Log::Info("Local social login: {} logged out", options_.accountName);
    logged_ = false;
}

void LocalSocialLoginClient::Ask(Result result) {
    // A second login fails at once while a dialog is open; the first keeps its dialog and its
    // callback.
    if (dialog_) {
        Answer(LocalSocialAnswer::Fail, result, "another login is waiting");
        return;
    }
    auto* dialog =
        OpenLocalDialog<LocalSocialLoginDialog>(engine_, options_.dialogLayout, "Local social login");
    if (!dialog) {
        Answer(LocalSocialAnswer::Fail, result, "the login dialog cannot be shown");
        return;
    }
    // The dialog can outlast the client, so its callback holds a weak pointer instead of this;
    // once the client is gone the answer is dropped.
    std::weak_ptr<LocalSocialLoginClient*> self = self_;
    dialog->Show(options_.accountName, [self, result](bool confirmed) {
        if (auto client = self.lock())
            (*client)->Answer(confirmed ? LocalSocialAnswer::LogIn : LocalSocialAnswer::Cancel, result);
    });
    dialog_.Reset(dialog);
}

// An empty error gets the general failure text; Ask passes its own reason instead. The error
// matters for Fail alone.
void LocalSocialLoginClient::Answer(LocalSocialAnswer answer, const Result& result, std::string error) {
    SocialLoginResult outcome;
    switch (answer) {
        case LocalSocialAnswer::LogIn:
            outcome.accessToken = "local-token";
            // Set before the callback runs, so IsLogged() is already true inside it. Cancel and
            // Fail leave the flag as it was, so an earlier login survives them.
            logged_ = true;
            engine::Log::Info("Local social login: logged in as {}", options_.accountName);
            break;
        case LocalSocialAnswer::Cancel:
        // LogIn sends Dialog to Ask, so this label just completes the switch.
        case LocalSocialAnswer::Dialog:
            outcome.cancelled = true;
            engine::Log::Info("Local social login: cancelled");
            break;
        case LocalSocialAnswer::Fail:
            outcome.error = error.empty() ? "local social network unavailable" : std::move(error);
            engine::Log::Info("Local social login: failed ({})", outcome.error);
            break;
    }
    if (result) result(outcome);
}

void LocalSocialLoginClient::OnFrameBegin() {
    if (handlePlaced_) return;
    handlePlaced_ = true;
    PlaceScriptHandle<LocalSocialAnswers>(engine_);
}

}  // namespace Brisolo::Services
