#include "game/services/clients/local/LocalSocialLoginClient.h"

#include "engine/core/Log.h"
#include "game/services/clients/local/LocalSocialAnswers.h"

namespace Brisolo::Services {

std::optional<LocalSocialAnswer> ParseLocalSocialAnswer(std::string_view text) {
    if (text == "login") return LocalSocialAnswer::LogIn;
    if (text == "cancel") return LocalSocialAnswer::Cancel;
    if (text == "fail") return LocalSocialAnswer::Fail;
    return std::nullopt;
}

LocalSocialLoginClient::LocalSocialLoginClient(engine::Engine& engine) : engine_(engine) {
    engine_.AddFrameSystem(*this);
}

LocalSocialLoginClient::~LocalSocialLoginClient() {
    engine_.RemoveFrameSystem(*this);
}

void LocalSocialLoginClient::LogIn(const std::vector<std::string>&,
                                   std::function<void(const SocialLoginResult&)> result) {
    LocalSocialAnswer answer = LocalSocialAnswer::Cancel;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    SocialLoginResult outcome;
    switch (answer) {
        case LocalSocialAnswer::LogIn:
            outcome.accessToken = "local-token";
            logged_ = true;
            break;
        case LocalSocialAnswer::Cancel:
            outcome.cancelled = true;
            break;
        case LocalSocialAnswer::Fail:
            outcome.error = "local social network unavailable";
            break;
    }
    engine::Log::Info("Local social login answered {}",
                      outcome.accessToken.empty() ? "without a login" : "logged in");
    if (result) result(outcome);
}

void LocalSocialLoginClient::OnFrameBegin() {
    if (handlePlaced_) return;
    handlePlaced_ = true;
    engine::SceneObject& handle = engine_.CreateObject("LocalSocialAnswers");
    handle.AddComponent<LocalSocialAnswers>();
    engine_.MarkPersistent(handle);
}

}  // namespace Brisolo::Services
