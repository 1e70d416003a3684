#pragma once
// What a feature may hand the shared video-reward pop-up when it opens it: whether the pop-up shows
// its own reward picture, and what to run once it has closed.
#include <functional>

namespace Brisolo::UI {

struct VideoRewardRequest {
    bool showRewardImage = true;
    std::function<void()> onClose;
};

}  // namespace Brisolo::UI
