/*
 * Tests the language picker built from its real layout document instead of from objects made by
 * hand. One test checks the layout alone; the other instantiates it, opens it through the view
 * manager, clicks an entry and reads back the stored code, the view's state, the marks and the
 * title. The manager, camera, view manager and picker must all exist before the view is opened,
 * and frames run between the steps because opening and closing take time.
 */
#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCheck.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/language/LocalizationButton.h"
#include "game/hub/language/SetLocalizationViewController.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace Brisolo::LocalizationSystem::testing {
namespace {

TEST(PickerLayoutTest, TheLayoutBuildsWithEveryBindingInPlace) {
    engine::Engine engine;
    engine::FolderDocumentSource documents(BRISOLO_SOURCE_ASSETS);
    engine::LayoutCheckResult result;
    engine::CheckLayout(engine, documents, "ui/SetLocalization", result);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
}

// The picker as the game shows it: opened through the view manager, an entry pressed, the choice stored,
// the picker closed and its mark on the new language.
TEST_F(LocalizationTest, PressingAnEntryOfThePickerStoresItAndClosesThePicker) {
    engine::TweenSystem::Install(engine);
    Tables({{kEnglish, R"({"LanguageTitleLocaleKey": "Language"})"},
            {kFrench, R"({"LanguageTitleLocaleKey": "Langue"})"}});
    MakeManager({kEnglish, kFrench});
    engine.CreateObject("Main Camera").AddComponent<engine::Camera>();
    engine.CreateObject("ViewManager").AddComponent<ViewManager>();
    engine::FolderDocumentSource documents(BRISOLO_SOURCE_ASSETS);
    std::string error;
    auto layout = documents.LoadDocument("ui/SetLocalization", error);
    ASSERT_TRUE(layout) << error;
    engine::SceneObject* picker = engine::InstantiatePrefab(*layout);
    ASSERT_NE(picker, nullptr);
    Frames(2);

    ViewManager::GetInstance()->OpenViewController<SetLocalizationViewController>();
    Frames(60);
    ASSERT_TRUE(ViewManager::GetInstance()->IsViewOpened<SetLocalizationViewController>());
    engine::SceneObject* french = picker->FindPath("Content/French");
    ASSERT_NE(french, nullptr);
    EXPECT_FALSE(french->FindPath("Selected")->activeSelf());

    french->GetComponent<engine::Button>()->Click();
    // No frame has run since the click, so the choice is stored inside Click itself; closing and
    // the new texts need the frames below.
    EXPECT_EQ(settings->GetInt(GameConstants::LANGUAGE_CODE), kFrench);
    Frames(90);
    EXPECT_FALSE(ViewManager::GetInstance()->IsViewOpened<SetLocalizationViewController>());
    EXPECT_TRUE(french->FindPath("Selected")->activeSelf());
    // The closed picker still exists, so its marks and title can be read through the same pointer.
    EXPECT_FALSE(picker->FindPath("Content/English/Selected")->activeSelf());
    EXPECT_EQ(picker->FindPath("Content/titleText")->GetComponent<engine::Text>()->text(), "Langue");
}

}  // namespace
}  // namespace Brisolo::LocalizationSystem::testing
