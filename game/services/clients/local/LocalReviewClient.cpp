#include "game/services/clients/local/LocalReviewClient.h"

#include "engine/core/Log.h"

namespace Brisolo::Services {

void LocalReviewClient::RequestReviewFlow(
    std::function<void(const std::string&, const std::string&)> answer) {
    if (answer) answer("local-review", {});
}

void LocalReviewClient::LaunchReviewFlow(const std::string& info,
                                         std::function<void(const std::string&)> done) {
    engine::Log::Info("In-app review ({}) shown; a local run has no store to rate in", info);
    if (done) done({});
}

}  // namespace Brisolo::Services
