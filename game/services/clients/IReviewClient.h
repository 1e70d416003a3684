#pragma once
#include <functional>
#include <string>

namespace Brisolo::Services {

// The store's in-app review flow. Each answer names an error code, empty when there was none.
class IReviewClient {
public:
    virtual ~IReviewClient() = default;
    // The identifier the store page address is made of.
    virtual std::string ApplicationId() const = 0;
    // Asks for a review flow; `answer` gets the flow's info (or an error code).
    virtual void RequestReviewFlow(
        std::function<void(const std::string& info, const std::string& error)> answer) = 0;
    // Shows the flow `info` named; `done` hears when it ends (with an error code, or empty).
    virtual void LaunchReviewFlow(const std::string& info,
                                  std::function<void(const std::string& error)> done) = 0;
};

}  // namespace Brisolo::Services
