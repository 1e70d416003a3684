#pragma once
// The review flow of local runs; no store is reached. Each request takes the next answer input
// scripts queued (`call LocalReviewAnswers.Next "rate"`, "later", "fail" or "dialog"). With none
// queued, a window run shows the review dialog (stars, "Rate now" and "Not now"); a headless run
// has nobody to ask, so the flow ends as if the player closed it. Like a store's sheet, the flow
// never tells the game whether the player rated. The store page goes to the engine's link opener.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/services/clients/IReviewClient.h"

namespace Brisolo::Services {

class LocalReviewDialog;

enum class LocalReviewAnswer {
    Rate,    // the player gives five stars
    Later,   // the player closes the flow without rating
    Fail,    // the store refuses the request
    Dialog,  // the review dialog shows and the player answers it
};
// "rate", "later", "fail", "dialog"; nothing for any other text.
std::optional<LocalReviewAnswer> ParseLocalReviewAnswer(std::string_view text);

class LocalReviewClient final : public IReviewClient, private engine::FrameSystem {
public:
    static constexpr const char* LocalApplicationId = "com.brisolo.game";
    static constexpr const char* RequestFailedError = "ReviewUnavailable";
    static constexpr const char* DialogFailedError = "ReviewDialogUnavailable";

    struct Options {
        std::string dialogLayout = "ui/LocalReviewDialog";
    };

    explicit LocalReviewClient(engine::Engine& engine);
    LocalReviewClient(engine::Engine& engine, Options options);
    ~LocalReviewClient() override;
    LocalReviewClient(const LocalReviewClient&) = delete;
    LocalReviewClient& operator=(const LocalReviewClient&) = delete;

    std::string ApplicationId() const override { return LocalApplicationId; }
    void RequestReviewFlow(
        std::function<void(const std::string& info, const std::string& error)> answer) override;
    void LaunchReviewFlow(const std::string& info,
                          std::function<void(const std::string& error)> done) override;

    void QueueAnswer(LocalReviewAnswer answer) { answers_.push_back(answer); }
    // Whether a request with no answer queued shows the dialog (a window run).
    void SetAsksPlayer(bool asks) { asksPlayer_ = asks; }
    // The dialog on screen, while there is one.
    LocalReviewDialog* Dialog() const { return dialog_.Get(); }

private:
    void OnFrameBegin() override;

    engine::Engine& engine_;
    Options options_;
    // Callbacks held by the dialog reach the client only while it lives.
    std::shared_ptr<LocalReviewClient*> self_;
    engine::Ref<LocalReviewDialog> dialog_;
    std::deque<LocalReviewAnswer> answers_;
    // The answer the last request took, played when its flow is launched.
    LocalReviewAnswer requested_ = LocalReviewAnswer::Later;
    std::uint64_t requests_ = 0;
    bool asksPlayer_ = false;
    bool handlePlaced_ = false;
};

}  // namespace Brisolo::Services
