// Labels that wake before what gives them their text: the loading screen's tip label, which wakes
// (with no key) before the widget that picks a tip, and a label that starts before any manager.
#include <map>
#include <string>

#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/scenes/IntroLoadingScene.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace Brisolo::LocalizationSystem::testing {
namespace {

class LoadingTipTest : public LocalizationTest {
protected:
    LoadingTipTest() {
        Tables({{kEnglish, R"({"Tip.A": "Serve fast", "Tip.B": "Upgrade often", "Tip.C": "Smile"})"}});
        MakeManager({kEnglish});
    }
};

TEST_F(LoadingTipTest, TheTipShowsAtOnceAndChangesAfterTheDelay) {
    engine::SceneObject& tip = engine.CreateObject("Tip");
    tip.AddComponent<engine::Text>();
    tip.AddComponent<LocalizationComponent>();  // wakes and refreshes first, with no key
    Frames(1);
    ASSERT_EQ(tip.GetComponent<engine::Text>()->text(), "");

    engine::SceneObject& widgetObject = engine.CreateObject("Widget");
    widgetObject.SetActive(false);
    auto* widget = widgetObject.AddComponent<IntroLoadingScene>();
    widget->tipMessagesKeys = {"Tip.A", "Tip.B", "Tip.C"};
    widget->tipsMessagesHolder = &tip;
    widget->delayBetweenMessages = 1;
    widgetObject.SetActive(true);

    const std::map<std::string, std::string> textOf = {
        {"Tip.A", "Serve fast"}, {"Tip.B", "Upgrade often"}, {"Tip.C", "Smile"}};
    const auto& label = *tip.GetComponent<engine::Text>();
    const auto& component = *tip.GetComponent<LocalizationComponent>();
    ASSERT_TRUE(textOf.contains(component.Key()));
    EXPECT_EQ(label.text(), textOf.at(component.Key()));
    widget->tipMessagesKeys = {"Tip.C"};  // the second pick is then known
    Frames(70);
    EXPECT_EQ(component.Key(), "Tip.C");
    EXPECT_EQ(label.text(), "Smile");
}

// A scene loaded ahead of the one holding the manager (the launch screen before the gameplay scene).
TEST_F(LocalizationTest, ALabelThatStartedBeforeAnyManagerShowsItsTextOnceOneArrives) {
    Tables({{kEnglish, R"({"Hello": "Warming up"})"}});
    engine::Text& label = Label("Hello");
    Frames(2);
    ASSERT_EQ(LocalizationManager::GetInstance(), nullptr);
    EXPECT_EQ(label.text(), "");
    MakeManager({kEnglish});
    EXPECT_EQ(label.text(), "Warming up");
}

}  // namespace
}  // namespace Brisolo::LocalizationSystem::testing
