#pragma once
// The outcomes the local ad client plays out instead of showing its stand-in video: headless runs
// and tests hand it a script. Each interstitial load request takes the next interstitial outcome and
// each rewarded video the next rewarded outcome; once a list is used up, `otherwise` answers.
#include <deque>

namespace Brisolo::Services {

enum class LocalAdOutcome {
    Rewarded,            // loads, plays to its end (a rewarded video grants its reward), then closes
    ClosedEarly,         // loads, and the player closes it before the end: no reward
    ClosedThenRewarded,  // a rewarded video whose network reports the reward just after the close
    LoadFailure,         // the ad does not load
    NeverAnswers,        // the network goes silent: the request (or the show) is never answered
};

struct LocalAdScript {
    std::deque<LocalAdOutcome> interstitials;
    std::deque<LocalAdOutcome> rewardedVideos;
    LocalAdOutcome otherwise = LocalAdOutcome::Rewarded;

    LocalAdOutcome PeekRewarded() const {
        return rewardedVideos.empty() ? otherwise : rewardedVideos.front();
    }
    LocalAdOutcome TakeRewarded() { return Take(rewardedVideos); }
    LocalAdOutcome TakeInterstitial() { return Take(interstitials); }

private:
    LocalAdOutcome Take(std::deque<LocalAdOutcome>& list) {
        if (list.empty()) return otherwise;
        const LocalAdOutcome next = list.front();
        list.pop_front();
        return next;
    }
};

}  // namespace Brisolo::Services
