/*
 * Maps a tween's progress from 0 to 1 onto an eased value and converts between curves and their
 * names. EvaluateEase clamps the progress and then picks a formula; for many families only the
 * "in" shape is written out, and Out and InOut derive the other forms by mirroring it. One name
 * table, indexed by the enum's numeric value, serves the lookups both ways and the list from
 * EnumNamesOf.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The in, out and in-out forms of one curve family, each from its "in" shape.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// The first half plays the shape at double speed and half height, the second its mirror image;
// they meet at 0.5 because in(1) is 1. InQuad at t 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The power alone gives 2^-10, about 0.001, at t 0, so the start is pinned to exactly 0.
    return t <= 0 ? 0 : std::exp2(10 * t - 10);
}
// Past t 1 the root's argument would be negative and the result NaN; the clamp in EvaluateEase
// prevents that.
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Elastic: amplitude 1, period 0.3 of the tween (0.45 for the in-out form, stretched over two halves).
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // At t 0.5 the sine is -1, so both halves reach 0.5 there and join without a jump.
    const float wave = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
    return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(-20 * t + 10) * wave / 2 + 1;
}

// Four parabolas of equal steepness, the later three with their lowest points at 0.75, 0.9375 and
// 0.984375. Neighbours meet at 1: at t = 2 / d the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 =
// 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// With a positive s the value is negative while 0 < t < s / (s + 1), the pull back before the
// move: s 1 and t 0.25 give 0.0625 * (0.5 - 1) = -0.03125.
float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
float InOutBack(float t, float s) {
    s *= 1.525f;  // the in-out form swings each half as far as the plain forms swing the whole
    return t < 0.5f ? InBack(2 * t, s) / 2 : 1 - InBack(2 - 2 * t, s) / 2;
}

// The position of a name is its enum value, so a new curve needs its name at the matching place;
// the assert below checks the count, not the order.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Unset:
            // kDefaultEase must not be Unset itself, or this call would never end.
            return EvaluateEase(kDefaultEase, t, overshoot);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(InQuint, t);
        case Ease::InOutQuint:
            return InOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            // Out takes a one-argument function, so the mirroring is written out here to pass
            // overshoot along.
            return 1 - InBack(1 - t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(2 * t) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;  // a number outside the enum (damaged data) plays linear
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

// The argument only selects the overload by its type. The list is built on the first call and
// kept, so the returned reference stays valid between calls.
const EnumNames<Ease>& EnumNamesOf(Ease) {
    static const EnumNames<Ease> names = [] {
        EnumNames<Ease> all;
        for (std::size_t i = 0; i < kNames.size(); ++i) all.emplace_back(static_cast<Ease>(i), kNames[i]);
        return all;
    }();
    return names;
}

}  // namespace engine
