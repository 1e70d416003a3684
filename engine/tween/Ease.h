#pragma once
// Easing curves: the classic Penner set. Each maps a tween's progress t in [0, 1] to an eased amount
// that starts at 0 and ends at 1 (back and elastic curves leave [0, 1] on the way).
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

// Authored data stores a curve by its number, so the order is fixed: new curves go at the end.
enum class Ease {
    Unset,  // a field nobody filled in; evaluates as kDefaultEase
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the back curves swing past their ends (about 10 %).
inline constexpr float kBackOvershoot = 1.70158f;
// The curve of tweens that set none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `overshoot` matters only to the back curves. t outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t, float overshoot = kBackOvershoot);

// "OutBack" and back, for data that names curves; an unknown name answers nothing.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);
const EnumNames<Ease>& EnumNamesOf(Ease);

}  // namespace engine
