/*
 * Writes small JSON layouts into a temporary folder, opens them as scene objects and checks that a
 * view finds its widgets by name and that buttons call the methods their "onClick" lists name.
 * SampleView is the view under test: it binds its fields in Awake, and its registered methods
 * append to a shared list that tells the tests what a click did. The layout check runs over a
 * whole folder and must report each planted mistake once. A last test checks the engine's own
 * gallery layout, using a bare engine instead of the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDir.h"

namespace engine::ui_test {
namespace {

// Shared by all SampleView objects, so it shows what was called but not on which view. It outlives
// each test, so the fixture clears it.
std::vector<std::string> calls;

// A screen's view: binds its widgets by name when it wakes.
class SampleView : public Component {
    ENGINE_COMPONENT(SampleView, Component)
public:
    // A field and its widget match by name whatever the case of the first letter: the layouts here
    // use both "CloseButton" and "closeButton".
    Ref<Button> closeButton;
    Ref<Text> titleText;
    Ref<SceneObject> content;
    Ref<Button> shareButton;  // optional: only some screens have one
    // Names of the fields that found no widget, without those passed to the binding as optional.
    std::vector<std::string> unbound;

    void VisitFields(FieldVisitor& v) override {
        // Hands over the base class's own fields as well.
        Component::VisitFields(v);
        // These strings are the names that appear in unbound and in the layout check's messages,
        // so they have to agree with the widget names in the layouts.
        v.Field("closeButton", closeButton);
        v.Field("titleText", titleText);
        v.Field("content", content);
        v.Field("shareButton", shareButton);
    }
    void Awake() override { unbound = BindFieldsByName(*this, {"shareButton"}); }

    void Close() { calls.push_back("Close"); }
    void OpenTab(int tab) { calls.push_back("OpenTab " + std::to_string(tab)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
};
// A layout can call only what is registered here, under the string given. The parameter type
// decides which "arg" fits: OpenTab needs a whole number, Say a text.
ENGINE_REGISTER_COMPONENT(SampleView) {
    type.Method("Close", &SampleView::Close);
    type.Method("OpenTab", &SampleView::OpenTab);
    type.Method("Say", &SampleView::Say);
}

void Write(const std::filesystem::path& path, const std::string& text) {
    // An ofstream does not create folders, and "ui/sub" is not there yet.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    std::ofstream(path) << text;
}

// A view with its widgets; `buttonBindings` is the "onClick" list of the close button.
std::string ViewLayout(const std::string& buttonBindings) {
    // The bindings are pasted in unquoted, so the argument must be a complete JSON list. No
    // ShareButton is included, which makes each such layout a test of the optional field too.
    return R"({"root": {"name": "Shop", "components": [{"type": "Canvas"}, {"type": "SampleView"}], "children": [
        {"name": "Content", "children": [
            {"name": "CloseButton", "components": [{"type": "RectTransform"}, {"type": "Image"},
                {"type": "Button", "onClick": )" +
           buttonBindings + R"(}]},
            {"name": "TitleText", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Shop"}]}]}]}})";
}

class LayoutBindingTest : public UiFixture {
protected:
    LayoutBindingTest() {
        calls.clear();
        documents = std::make_shared<FolderDocumentSource>(dir.Path());
        // Registered under the interface type, while the fixture keeps the concrete pointer for
        // loading and checking documents directly.
        engine.SetService<DocumentSource>(documents);
    }

    test_support::TempDir dir;
    std::shared_ptr<FolderDocumentSource> documents;
};

TEST_F(LayoutBindingTest, AViewBindsItsWidgetsByNameAndButtonsCallBoundMethods) {
    // The three bindings cover a method without argument, one with a number and one with a text.
    // The second target names only the object, and the method is still found on its view.
    Write(dir / "ui/Shop.json", ViewLayout(R"([{"target": {"ref": "Shop:SampleView"}, "method": "Close"},
        {"target": {"ref": "Shop"}, "method": "OpenTab", "arg": 3},
        {"target": {"ref": "Shop:SampleView"}, "method": "Say", "arg": "hi"}])"));
    std::string error;
    SceneObject* shop = InstantiatePrefab(*documents->LoadDocument("ui/Shop", error));
    ASSERT_NE(shop, nullptr) << error;
    auto* view = shop->GetComponent<SampleView>();
    EXPECT_TRUE(view->unbound.empty());
    ASSERT_TRUE(view->closeButton);
    EXPECT_EQ(view->closeButton->gameObject().Name(), "CloseButton");
    EXPECT_EQ(view->titleText->text(), "Shop");
    EXPECT_EQ(view->content->Name(), "Content");
    // Left empty, yet not listed in unbound, because Awake names it as optional.
    EXPECT_FALSE(view->shareButton);

    view->closeButton->Click();
    // Listeners run in the order of the layout's list.
    EXPECT_EQ(calls, (std::vector<std::string>{"Close", "OpenTab 3", "Say hi"}));

    // A copy calls its own view, not the original's.
    SceneObject& copy = Instantiate(*shop);
    calls.clear();
    // With the original gone, only the copy's view is left to answer the click. From here on shop
    // and view point to a destroyed object and must not be used.
    engine.DestroyImmediate(shop);
    copy.GetComponent<SampleView>()->closeButton->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"Close", "OpenTab 3", "Say hi"}));

    // Screens that rewire a button drop the layout's listeners with the rest.
    copy.GetComponent<SampleView>()->closeButton->onClick.Clear();
    calls.clear();
    copy.GetComponent<SampleView>()->closeButton->Click();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LayoutBindingTest, TheLayoutCheckReportsEveryKindOfProblem) {
    // The control case: a correct layout must add no problem, even without the optional
    // ShareButton.
    Write(dir / "ui/Good.json", ViewLayout(R"([{"target": {"ref": "Shop:SampleView"}, "method": "Close"}])"));
    // The title is not named after its field, a binding names no registered method, another gives
    // the wrong kind of argument, another's target does not exist; a field and a type are unknown.
    Write(dir / "ui/sub/Bad.json",
          R"({"root": {"name": "Shop", "components": [{"type": "SampleView"}], "children": [
              {"name": "Content", "children": [
                {"name": "CloseButton", "components": [{"type": "Button", "onClick": [
                    {"target": {"ref": "Shop:SampleView"}, "method": "Explode"},
                    {"target": {"ref": "Shop:SampleView"}, "method": "OpenTab", "arg": "three"},
                    {"target": {"ref": "Nowhere"}, "method": "Close"}]}]},
                {"name": "Heading", "components": [{"type": "Text", "colour": "#FFFFFF"}]},
                {"name": "Sparkle", "components": [{"type": "Glitter"}]}]}]}})");
    // Cut off in the middle, so it cannot be parsed.
    Write(dir / "ui/Broken.json", R"({"root": )");

    const LayoutCheckResult result = CheckLayouts(engine, *documents, dir / "ui");
    // Sorted paths without extension, subfolders included; a layout that cannot be parsed is
    // listed as well.
    EXPECT_EQ(result.layouts, (std::vector<std::string>{"ui/Broken", "ui/Good", "ui/sub/Bad"}));
    // Counts the problems of one layout that contain a text. Each line starts with the layout's
    // path, and an empty needle matches every line of that layout.
    auto count = [&](const std::string& prefix, const std::string& needle) {
        return std::count_if(result.problems.begin(), result.problems.end(), [&](const std::string& p) {
            return p.starts_with(prefix) && p.find(needle) != std::string::npos;
        });
    };
    EXPECT_EQ(count("ui/Good", ""), 0);
    EXPECT_EQ(count("ui/Broken", ""), 1);
    EXPECT_EQ(count("ui/sub/Bad", "\"titleText\" is unbound"), 1);
    EXPECT_EQ(count("ui/sub/Bad", "no method \"Explode\""), 1);
    EXPECT_EQ(count("ui/sub/Bad", "\"OpenTab\" takes a whole number"), 1);
    EXPECT_EQ(count("ui/sub/Bad", "broken target \"Nowhere\""), 1);
    EXPECT_EQ(count("ui/sub/Bad", "unknown field \"colour\""), 1);
    EXPECT_EQ(count("ui/sub/Bad", "unknown component type \"Glitter\""), 1);
    // One for Broken and six for Bad. The total catches repeated or unexpected reports that the
    // counts above would miss.
    EXPECT_EQ(result.problems.size(), 7u);
    // Every layout was taken down again.
    EXPECT_EQ(engine.Find("Shop"), nullptr);
}

TEST_F(LayoutBindingTest, AWidgetOfTheWrongKindIsReportedNotBound) {
    std::string error;
    // The object named like the button field holds only a label.
    Write(dir / "ui/Odd.json",
          R"({"root": {"name": "Odd", "components": [{"type": "SampleView"}], "children": [
        {"name": "closeButton", "components": [{"type": "Text"}]},
        {"name": "titleText", "components": [{"type": "Text"}]},
        {"name": "content"}]}})");
    SceneObject* odd = InstantiatePrefab(*documents->LoadDocument("ui/Odd", error));
    ASSERT_NE(odd, nullptr);
    // Only the button field fails. "content" binds although its object has no components, because
    // that field refers to the object itself.
    EXPECT_EQ(odd->GetComponent<SampleView>()->unbound, (std::vector<std::string>{"closeButton"}));
    // The problems are collected per engine while the view wakes, so they can be read after the
    // prefab is made.
    const auto& problems = BindingProblems::Of(engine).lines;
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("has nothing this field can hold"), std::string::npos) << problems[0];
}

// The engine's own sample layout; the game's tests check every layout with the game's views.
TEST(ShippedLayoutsTest, TheWidgetGalleryOpensCleanly) {
    // Set up by hand: this test needs no temporary folder or sample documents, only a screen and
    // the UI system.
    Engine engine;
    engine.SetService(std::make_shared<Screen>());
    UiSystem::Install(engine);
    FolderDocumentSource documents(BRISOLO_SOURCE_ASSETS);
    LayoutCheckResult result;
    CheckLayout(engine, documents, "ui/Gallery", result);
    // One failure per problem, so a single run lists them all.
    for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace engine::ui_test
