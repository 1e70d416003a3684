/*
 * Plays a review flow in two steps without a store. RequestReviewFlow settles on an answer and
 * keeps it in requested_, and LaunchReviewFlow later uses it up, either finishing at once or
 * opening the dialog. The game's callbacks hear an error or an empty string; the rating itself
 * goes to the log. The first frame places the object through which scripts queue answers.
 */
#include "game/services/clients/local/LocalReviewClient.h"

#include "engine/core/Log.h"
#include "game/services/clients/local/LocalReviewAnswers.h"
#include "game/services/clients/local/LocalReviewDialog.h"
#include "game/services/clients/local/LocalScriptHandle.h"

namespace Brisolo::Services {
namespace {

void LogRating(const std::string& info, int stars) {
    if (stars > 0)
        engine::Log::Info("In-app review ({}): rated {} of 5 stars", info, stars);
    else
        engine::Log::Info("In-app review ({}): closed without rating", info);
}

}  // namespace

std::optional<LocalReviewAnswer> ParseLocalReviewAnswer(std::string_view text) {
    if (text == "rate") return LocalReviewAnswer::Rate;
    if (text == "later") return LocalReviewAnswer::Later;
    if (text == "fail") return LocalReviewAnswer::Fail;
    if (text == "dialog") return LocalReviewAnswer::Dialog;
    return std::nullopt;
}

LocalReviewClient::LocalReviewClient(engine::Engine& engine) : LocalReviewClient(engine, Options{}) {}

LocalReviewClient::LocalReviewClient(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), self_(std::make_shared<LocalReviewClient*>(this)) {
    engine_.AddFrameSystem(*this);
}

LocalReviewClient::~LocalReviewClient() {
    // Expires the weak pointers held by dialog callbacks first, so an answer arriving during or
    // after teardown returns before it calls done.
    self_.reset();
    engine_.RemoveFrameSystem(*this);
    if (dialog_) engine_.Destroy(&dialog_->gameObject());
}

void LocalReviewClient::RequestReviewFlow(
    std::function<void(const std::string&, const std::string&)> answer) {
    requested_ = asksPlayer_ ? LocalReviewAnswer::Dialog : LocalReviewAnswer::Later;
    // A queued answer wins over the default and is used up even when the caller passed no
    // callback.
    if (!answers_.empty()) {
        requested_ = answers_.front();
        answers_.pop_front();
    }
    if (!answer) return;
    if (requested_ == LocalReviewAnswer::Fail) {
        answer({}, RequestFailedError);
        return;
    }
    // Failed requests take no number: a failure followed by a success still yields
    // "local-review-1".
    answer("local-review-" + std::to_string(++requests_), {});
}

void LocalReviewClient::LaunchReviewFlow(const std::string& info,
                                         std::function<void(const std::string&)> done) {
    const LocalReviewAnswer answer = requested_;
    // Each request pays for one launch; launching again without a new request ends as closed
    // without rating.
    requested_ = LocalReviewAnswer::Later;
    if (answer != LocalReviewAnswer::Dialog) {
        LogRating(info, answer == LocalReviewAnswer::Rate ? 5 : 0);
        if (done) done({});
        return;
    }
    // One dialog at a time: a launch while one is open gets DialogFailedError, the same as when
    // the dialog cannot be opened, and the open one keeps its own callback.
    auto* dialog = dialog_
                       ? nullptr
                       : OpenLocalDialog<LocalReviewDialog>(engine_, options_.dialogLayout, "In-app review");
    if (!dialog) {
        if (done) done(DialogFailedError);
        return;
    }
    std::weak_ptr<LocalReviewClient*> self = self_;
    dialog->Show([self, info, done](int stars) {
        if (!self.lock()) return;
        LogRating(info, stars);
        if (done) done({});
    });
    dialog_.Reset(dialog);
}

void LocalReviewClient::OnFrameBegin() {
    if (handlePlaced_) return;
    handlePlaced_ = true;
    PlaceScriptHandle<LocalReviewAnswers>(engine_);
}

}  // namespace Brisolo::Services
