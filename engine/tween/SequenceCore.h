#pragma once
// A timeline of tweens, nested sequences and callbacks, each placed at a time of its own.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    // Placing answers false (logged) when the sequence has started, or the tween already plays,
    // ended, sits in a sequence or would contain this one.
    bool Place(std::shared_ptr<TweenCore> tween, double at);
    bool PlaceCallback(std::function<void()> callback, double at);

    // Where Append puts the next item, and where Join puts one beside the last placed tween.
    double End() const { return Duration(); }
    double LastStart() const { return lastStart_; }
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

    double Duration() const override;
    const char* Kind() const override { return "sequence"; }
    void Release() override;

protected:
    void Startup() override;
    void Show(double time, int loop, bool quiet) override;
    void EnterLoop(bool forwards) override;
    void SetRoot(TweenCore* root) override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
    };

    bool CanChange() const;
    // Moves the playhead to `head`; callbacks crossed on the way run unless quiet.
    void MoveHead(double head, bool quiet);

    std::vector<Item> items_;
    double intervalEnd_ = 0;  // the end that intervals reach, beyond the items
    double lastStart_ = 0;
    double head_ = 0;
    bool atFreshStart_ = true;  // callbacks exactly at the playhead still have to run
};

}  // namespace engine
