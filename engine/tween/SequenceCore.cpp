#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool SequenceCore::CanChange() const {
    if (!HasAdvanced() && lastTime_ < 0 && IsActive()) return true;
    Log::Error("A sequence cannot change once it has started or ended");
    return false;
}

bool SequenceCore::Place(std::shared_ptr<TweenCore> tween, double at) {
    if (!CanChange() || !tween) return false;
    bool containsThis = false;
    for (const TweenCore* outer = this; outer; outer = outer->parent_) containsThis |= outer == tween.get();
    if (containsThis || tween->IsNested() || !tween->IsActive() || tween->HasAdvanced()) {
        Log::Error("A tween can join a sequence only before it plays, and only one sequence");
        return false;
    }
    if (tween->loops < 0) {
        Log::Warning("A tween that loops forever plays one loop inside a sequence");
        tween->loops = 1;
    }
    at = std::max(at, 0.0);
    tween->parent_ = this;
    tween->SetRoot(root_);
    items_.push_back({at, std::move(tween), {}});
    lastStart_ = at;
    return true;
}

bool SequenceCore::PlaceCallback(std::function<void()> callback, double at) {
    if (!CanChange()) return false;
    items_.push_back({std::max(at, 0.0), nullptr, std::move(callback)});
    return true;
}

void SequenceCore::AppendInterval(double seconds) {
    if (CanChange()) intervalEnd_ = End() + std::max(seconds, 0.0);
}

void SequenceCore::PrependInterval(double seconds) {
    if (!CanChange()) return;
    seconds = std::max(seconds, 0.0);
    for (Item& item : items_) item.start += seconds;
    lastStart_ += seconds;
    intervalEnd_ += seconds;
}

double SequenceCore::Duration() const {
    // Worked out on demand: a nested sequence or tween may still change until this one starts.
    double end = intervalEnd_;
    for (const Item& item : items_) end = std::max(end, item.start + (item.tween ? item.tween->Span() : 0.0));
    return end;
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : items_) {
        if (item.tween) item.tween->Release();
    }
    items_.clear();
}

void SequenceCore::Startup() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Show(double time, int loop, bool quiet) {
    (void)loop;
    MoveHead(time, quiet);
}

void SequenceCore::EnterLoop(bool forwards) {
    if (loopType == LoopType::Yoyo) return;  // the playhead turns around where it is
    // Restarting: jump to the other end without running what lies between.
    MoveHead(forwards ? 0 : Duration(), true);
    atFreshStart_ = forwards;
}

void SequenceCore::SetRoot(TweenCore* root) {
    TweenCore::SetRoot(root);
    for (Item& item : items_) {
        if (item.tween) item.tween->SetRoot(root);
    }
}

// Items are handled in the order of their start times, so within one frame a callback runs after
// the tweens that start before it have moved, and before the tweens that start after it read
// their start values.
void SequenceCore::MoveHead(double head, bool quiet) {
    const double from = head_;
    const bool fresh = atFreshStart_;
    head_ = head;
    atFreshStart_ = false;
    if (head >= from) {
        for (Item& item : items_) {
            if (RootEnded() || item.start > head) return;
            if (item.tween) {
                // The end exactly as Duration() adds it up, so the last tween always reaches its end.
                const double span = item.tween->Span();
                const double time = head >= item.start + span ? span : head - item.start;
                if (time != item.tween->lastTime_) item.tween->GotoTime(time, quiet);
            } else if (fresh ? item.start >= from : item.start > from) {
                Fire(item.callback, quiet);
            }
        }
        return;
    }
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        if (RootEnded()) return;
        if (item.start > from) continue;
        if (item.tween) {
            if (item.tween->lastTime_ < 0) continue;
            const double time = std::clamp<double>(head - item.start, 0.0, item.tween->Span());
            if (time != item.tween->lastTime_) item.tween->GotoTime(time, quiet);
        } else if (item.start < from && item.start >= head) {
            Fire(item.callback, quiet);
        }
    }
}

}  // namespace engine
