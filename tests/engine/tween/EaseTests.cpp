/*
 * Checks the easing functions by sampled values, by rules that hold for a whole range of curves,
 * and by converting between a curve and its name. A table feeds the first test, while two others
 * walk the enum by its integer values from 0 to InOutBounce. That walk relies on the enumerators
 * being contiguous, and a curve placed after InOutBounce would escape it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// One sample: EvaluateEase(ease, t) must come within 1e-5 of expected, which leaves room for float
// rounding.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the closed forms.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
    {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    // Penner's own form: -1/2 * 2^(10 (2t - 1)) * sin((2t - 1 - p/4) * 2pi / p), period p = 0.45.
    {Ease::InOutElastic, 0.25f, -0.5f * 0.03125f * std::sin(-0.6125f * 2 * 3.14159265f / 0.45f)},
    {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::OutBack, 0.5f, 1 + 2.70158f * -0.125f + 1.70158f * 0.25f},
    {Ease::InOutBack, 0.25f, 0.125f * (3.5949095f * 0.5f - 2.5949095f)},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    {Ease::InOutBounce, 0.75f, (1 + 0.765625f) / 2},
    {Ease::Unset, 0.5f, 0.75f},  // plays the default, OutQuad
};

TEST(EaseTest, MatchesKnownValues) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsProgress) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-6f) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6f) << EaseName(ease);
        // Exact equality, unlike the two checks above: progress outside 0 to 1 must give the very
        // same float as the nearer end, so -2 acts as 0 and 3 as 1.
        EXPECT_EQ(EvaluateEase(ease, -2), EvaluateEase(ease, 0)) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 3), EvaluateEase(ease, 1)) << EaseName(ease);
    }
}

TEST(EaseTest, BackOvershootIsSettable) {
    // Without overshoot the back curves are plain cubics.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);
    // 1 + (0.5 - 1) cubed = 1 - 0.125.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0), 0.875f, 1e-6f);
    // The default swings 10 % past the end, at its peak near t = 0.58.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    // InBack mirrors OutBack as 1 - OutBack(1 - t), so its dip to -0.1 sits at 1 - 0.58 = 0.42.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.42f), -0.1f, 1e-3f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // The lookup gives an optional, and an empty one never equals a value, so a name that is
        // not found fails here too.
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_EQ(EaseName(Ease::OutBack), "OutBack");
    EXPECT_FALSE(EaseFromName("outback").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace engine
