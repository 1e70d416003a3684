#pragma once
// A handle to any tween or sequence, for code that only controls it or puts it in a sequence.
#include "engine/tween/TweenOptions.h"

namespace engine {

class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;
    template <class Other>
    Tween(const TweenOptions<Other>& other) : TweenOptions<Tween>(other.Core()) {}
};

}  // namespace engine
