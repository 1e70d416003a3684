#pragma once
// The review flow of local runs: a desktop build has no store review sheet, so a request is granted
// at once and the flow is logged as shown; the store page goes to the engine's link opener.
#include "game/services/clients/IReviewClient.h"

namespace Brisolo::Services {

class LocalReviewClient final : public IReviewClient {
public:
    static constexpr const char* LocalApplicationId = "com.brisolo.game";

    std::string ApplicationId() const override { return LocalApplicationId; }
    void RequestReviewFlow(
        std::function<void(const std::string& info, const std::string& error)> answer) override;
    void LaunchReviewFlow(const std::string& info,
                          std::function<void(const std::string& error)> done) override;
};

}  // namespace Brisolo::Services
