#pragma once
// The handle of a sequence: tweens, nested sequences and callbacks laid out on one timeline.
//
//   Sequence s = Tweens().NewSequence(this);   // dies silently with this component
//   s.AppendCallback([this] { OnStartOpenAnimation(); })
//       .Append(MoveLocal(content, initialPosition, openTime).SetEase(Ease::OutBack))
//       .Join(alphaTween)                         // plays beside the move
//       .AppendInterval(0.5f)
//       .AppendCallback([this] { OnAnimationEnd(); });
//
// Items are laid out before the sequence starts playing (the frame after it was made); a tween
// handed to a sequence belongs to it and is no longer controlled on its own. Callbacks at time 0
// run on the frame the sequence starts.
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : TweenOptions<Sequence>(std::move(core)) {}

    // At the current end.
    Sequence& Append(const Tween& tween) {
        if (auto* core = Typed()) core->Place(tween.Core(), core->End());
        return *this;
    }
    // Beside the last appended or inserted tween: same start.
    Sequence& Join(const Tween& tween) {
        if (auto* core = Typed()) core->Place(tween.Core(), core->LastStart());
        return *this;
    }
    Sequence& Insert(float atTime, const Tween& tween) {
        if (auto* core = Typed()) core->Place(tween.Core(), atTime);
        return *this;
    }
    Sequence& AppendInterval(float seconds) {
        if (auto* core = Typed()) core->AppendInterval(seconds);
        return *this;
    }
    // Moves everything laid out so far later by `seconds`.
    Sequence& PrependInterval(float seconds) {
        if (auto* core = Typed()) core->PrependInterval(seconds);
        return *this;
    }
    Sequence& AppendCallback(std::function<void()> callback) {
        if (auto* core = Typed()) core->PlaceCallback(std::move(callback), core->End());
        return *this;
    }
    Sequence& InsertCallback(float atTime, std::function<void()> callback) {
        if (auto* core = Typed()) core->PlaceCallback(std::move(callback), atTime);
        return *this;
    }

private:
    SequenceCore* Typed() const { return static_cast<SequenceCore*>(this->core_.get()); }
};

}  // namespace engine
