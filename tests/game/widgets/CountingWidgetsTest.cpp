/*
 * Checks three widgets that move a shown value towards a goal over several frames: a currency
 * label that closes a share of the remaining gap, a counter that goes in equal steps, and a bar
 * that fills through a queue of targets. The fixtures put each widget on an object together with
 * the text or image it drives. Tests set a goal, step the engine or the widget itself, and read
 * back the text, the amount or the fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/SystemLanguage.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/NumberStyle.h"
#include "game/frame/widgets/AnimatedProgressBar.h"
#include "game/frame/widgets/CurrencyDisplay.h"
#include "game/frame/widgets/NumberCounter.h"

namespace Brisolo {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() { engine::TweenSystem::Install(engine); }

    template <class T>
    T& OnLabel() {
        engine::SceneObject& object = engine.CreateObject("Label");
        object.AddComponent<engine::Text>();
        auto* widget = object.AddComponent<T>();
        engine.Step(1.0 / 60);  // starts
        return *widget;
    }
    static const std::string& Shown(const engine::Component& widget) {
        // Needs a Text on the widget's own object, which OnLabel puts there; the lookup isn't
        // checked.
        return widget.gameObject().GetComponent<engine::Text>()->text();
    }

    engine::Engine engine;
};

TEST_F(WidgetTest, CurrencyDisplayClosesAShareOfTheGapEachFrame) {
    const struct {
        int from, to;
        std::vector<int> firstSteps;
        int lastStep;
    } cases[] = {
        {0, 1000, {50, 47, 45}, 1},
        {1000, 0, {100, 90, 80}, 1},
        {10, 25, {1, 1, 1}, 1},
    };
    // Going up, a step is a twentieth of the gap, cut to a whole number: 1000 gives 50, 950 gives
    // 47, 903 gives 45. Going down starts with a tenth, 100 of 1000. From 10 to 25 a twentieth of
    // 15 is below one, so the step is held at 1; otherwise the amount would never arrive.
    for (const auto& c : cases) {
        auto& display = OnLabel<CurrencyDisplay>();
        display.SetAmountText(c.from);
        display.SetNewAmountGoal(c.to);
        std::vector<int> steps;
        int before = display.currentAmount;
        // The limit of 500 steps turns a display that never reaches its goal into a failed check
        // instead of an endless loop.
        for (int frame = 0; frame < 500 && display.currentAmount != c.to; ++frame) {
            display.Step(1);
            steps.push_back(std::abs(display.currentAmount - before));
            before = display.currentAmount;
        }
        ASSERT_EQ(display.currentAmount, c.to);
        // Must hold before the first steps are copied out, or the range below would run past the
        // end of the list.
        ASSERT_GE(steps.size(), c.firstSteps.size());
        EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + c.firstSteps.size()), c.firstSteps)
            << c.from << "->" << c.to;
        EXPECT_EQ(steps.back(), c.lastStep) << c.from << "->" << c.to;
    }
}

TEST_F(WidgetTest, CurrencyDisplayShowsGroupSeparatorsAndCountsInFrames) {
    auto& display = OnLabel<CurrencyDisplay>();
    display.SetAmountText(1234567);
    EXPECT_EQ(Shown(display), "1,234,567");
    display.SetAmountText(0);
    display.SetNewAmountGoal(1000);
    engine.Step(1.0 / 60);
    // One engine frame makes the same first step, 50 of 1000, as a direct call to Step(1).
    EXPECT_EQ(Shown(display), "50");
    for (int i = 0; i < 200; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(Shown(display), "1,000");
}

// A language picked while an amount shows: the next frame shows it the new language's way. A label
// no amount was given yet keeps its own text.
TEST_F(WidgetTest, CurrencyDisplayFollowsTheNumberLanguage) {
    auto& idle = OnLabel<CurrencyDisplay>();
    idle.gameObject().GetComponent<engine::Text>()->SetText("--");
    auto& display = OnLabel<CurrencyDisplay>();
    display.SetAmountText(1850);
    EXPECT_EQ(Shown(display), "1,850");
    NumberStyle::SetLanguage(static_cast<int>(engine::SystemLanguage::Portuguese));
    engine.Step(1.0 / 60);
    EXPECT_EQ(Shown(display), "1.850");
    EXPECT_EQ(Shown(idle), "--");
    // The amount goes on from 1850, and the new language must also hold for the values written
    // while counting.
    display.SetNewAmountGoal(1000);
    for (int i = 0; i < 200; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(Shown(display), "1.000");
}

// Every label value a counter shows on its way, one frame at a time.
std::vector<std::string> CountShown(engine::Engine& engine, NumberCounter& counter, int target) {
    const engine::Text& label = *counter.gameObject().GetComponent<engine::Text>();
    std::vector<std::string> shown;
    counter.SetValue(target);
    // Read before any frame has run: setting a value already shows the first step.
    shown.push_back(label.text());
    for (int frame = 0; frame < 180; ++frame) {
        engine.Step(1.0 / 60);
        // At thirty steps a second a value stays for about two frames, so only changes are noted.
        if (label.text() != shown.back()) shown.push_back(label.text());
    }
    return shown;
}

TEST_F(WidgetTest, NumberCounterCountsInThirtyStepsASecond) {
    auto& counter = OnLabel<NumberCounter>();
    std::vector<std::string> up;
    // The step is the gap divided by thirty, rounded away from zero: 100 / 30 is 3.33, so it
    // counts by 4 and reaches 100 in 25 steps.
    for (int v = 4; v <= 100; v += 4) up.push_back(std::to_string(v));
    EXPECT_EQ(CountShown(engine, counter, 100), up);
    EXPECT_EQ(counter.Value(), 100);

    std::vector<std::string> down;
    // The same size downwards, beginning at 96 because the first step shows at once.
    for (int v = 96; v >= 0; v -= 4) down.push_back(std::to_string(v));
    EXPECT_EQ(CountShown(engine, counter, 0), down);

    counter.numberFormat = "N0";
    EXPECT_EQ(CountShown(engine, counter, 3000).back(), "3,000");
    NumberStyle::SetLanguage(static_cast<int>(engine::SystemLanguage::Spanish));
    EXPECT_EQ(CountShown(engine, counter, 4500).back(), "4.500");
}

TEST_F(WidgetTest, NumberCounterStartsANewCountFromTheLastValueSet) {
    auto& counter = OnLabel<NumberCounter>();
    // Counting to 300 goes by 10 a step, so after one frame the label is still far below 300. The
    // value last set and the value on screen then differ, which tells the two possible starting
    // points apart.
    counter.SetValue(300);
    engine.Step(1.0 / 60);
    std::vector<std::string> shown = CountShown(engine, counter, 270);
    EXPECT_EQ(shown.front(), "299");  // from 300 down by 1 a step, not from the value on screen
    EXPECT_EQ(shown.back(), "270");
}

// Adds a bar with an empty fill image, so that any target above zero is a real advance.
class BarTest : public WidgetTest {
protected:
    BarTest() {
        engine::SceneObject& object = engine.CreateObject("Bar");
        fill = object.AddComponent<engine::Image>();
        fill->fillAmount = 0;
        bar = object.AddComponent<AnimatedProgressBar>();
        bar->barFill = fill;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    engine::Image* fill = nullptr;
    AnimatedProgressBar* bar = nullptr;
};

TEST_F(BarTest, TargetsFillOneAfterTheOther) {
    bar->FillBar(0);
    bar->FillBar(-1);
    // Zero and negative targets are refused on entry and never reach the queue.
    EXPECT_TRUE(bar->progressQueue.empty());
    bar->FillBar(0.4f);
    bar->FillBar(0.7f);
    Frames(18);  // 0.3 s: on the way to the first target
    EXPECT_GT(fill->fillAmount, 0.0f);
    EXPECT_LT(fill->fillAmount, 0.4f);
    Frames(14);  // the first 0.5 s tween has ended and the next one has not moved yet
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
    // 68 frames in all, enough for two tweens of 30 frames each and the handover between them.
    Frames(36);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.7f);
    EXPECT_FALSE(bar->isRunning);
}

TEST_F(BarTest, ATargetNotAboveTheFillIsDroppedAndTheBarGoesOn) {
    bar->FillBar(0.7f);
    // 42 frames, past the 0.5 s tween, so the bar rests at 0.7 before the next targets come.
    Seconds(0.7);
    bar->FillBar(0.5f);
    bar->FillBar(0.7f);
    bar->FillBar(0.9f);
    // The lower target and the equal one must take next to no time: if all three ran a 0.5 s
    // tween, 0.9 would not be reached within these 0.7 s.
    Seconds(0.7);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.9f);
    EXPECT_TRUE(bar->progressQueue.empty());
}

TEST_F(BarTest, ResetEmptiesTheBarAndStopsTheTween) {
    bar->FillBar(0.8f);
    bar->FillBar(1.0f);
    Seconds(0.2);
    // Called 12 frames into the first tween with a second target waiting, so it has both a running
    // tween and a queue to drop.
    bar->ResetBar();
    // Longer than a whole tween, so one that was still alive would have moved the fill off zero.
    Seconds(0.6);
    EXPECT_EQ(fill->fillAmount, 0.0f);
    EXPECT_FALSE(bar->isRunning);
    // The bar must take new targets after a reset, starting from empty again.
    bar->FillBar(0.3f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.3f);
}

}  // namespace
}  // namespace Brisolo
