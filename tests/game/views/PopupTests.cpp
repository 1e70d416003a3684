/*
 * Runs the error pop-up, the information pop-up, the open/close button pair and the link button in
 * a simulated engine, with layouts read from the source assets. The fixture installs the services
 * and adds one ErrorManager; a test then triggers an action and steps time with RunFor or Frames
 * before it looks at the result. The error pop-up opens and closes through the shared view
 * manager, so its closes and the lobby arrival are counted there, while the information pop-up
 * closes without it. The last test checks both authored pop-up layouts for binding problems,
 * button size and text size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/device/Screen.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/frame/popups/ErrorManager.h"
#include "game/frame/popups/GenericErrorPopup.h"
#include "game/frame/popups/InformationPopUpViewController.h"
#include "game/frame/popups/OpenCloseButtonManager.h"
#include "game/frame/popups/OpenURLButton.h"
#include "tests/game/views/ViewTestWorld.h"

namespace Brisolo::views_test {
namespace {

class PopupTest : public ViewWorld {
protected:
    // ErrorManager is added last, when the services are in place: ShowError makes its pop-up from
    // a layout key, and the DocumentSource set here resolves such keys in the source asset folder.
    // The tests therefore see the authored layouts.
    PopupTest() {
        engine.SetService<engine::Screen>(std::make_shared<engine::Screen>());
        engine::UiSystem::Install(engine);
        engine.SetService<engine::DocumentSource>(
            std::make_shared<engine::FolderDocumentSource>(BRISOLO_SOURCE_ASSETS));
        errors = engine.CreateObject("ErrorManager").AddComponent<Managers::ErrorManager>();
    }

    // Not owned: the component belongs to its object in the engine.
    Managers::ErrorManager* errors = nullptr;
};

// ShowError makes the pop-up at once but opens it only when the closing slide of view A has ended.
// That slide takes about 0.8 s, so at 0.5 s the pop-up is still waiting and at 1.0 s it is open.
TEST_F(PopupTest, AnErrorClosesTheOpenViewsAndShowsThePopupWithItsAuthoredTexts) {
    auto& a = MakeView<ViewsTestA>("A");
    manager->PopViewController<ViewsTestA>();
    errors->ShowError();
    UI::GenericErrorPopup* popup = errors->Popup();
    ASSERT_NE(popup, nullptr);
    // Both texts are copied, because the second ShowError below replaces the title and the message
    // has to be compared with its earlier state.
    const std::string authoredTitle = popup->titleText->text();
    const std::string authoredMessage = popup->messageText->text();
    EXPECT_FALSE(authoredTitle.empty());
    RunFor(0.5);
    EXPECT_FALSE(popup->IsViewOpenned());
    RunFor(0.5);
    EXPECT_FALSE(a.IsViewOpenned());
    EXPECT_TRUE(popup->IsViewOpenned());

    // A title alone changes the title alone; a second error closes the pop-up and opens it again.
    errors->ShowError(std::string("No internet"));
    EXPECT_EQ(popup->titleText->text(), "No internet");
    EXPECT_EQ(popup->messageText->text(), authoredMessage);
    // The pop-up is now sliding out, and a view counts as open until its slide ends. At 1.0 s it
    // has closed and opened again, as the same object.
    RunFor(0.5);
    EXPECT_TRUE(popup->IsViewOpenned());
    RunFor(0.5);
    EXPECT_TRUE(popup->IsViewOpenned());
    EXPECT_EQ(errors->Popup(), popup);
}

TEST_F(PopupTest, ThePopupsButtonClosesItThroughTheViewManager) {
    errors->ShowError();
    RunFor(0.5);
    UI::GenericErrorPopup* popup = errors->Popup();
    ASSERT_TRUE(popup && popup->IsViewOpenned());
    // Taken as a baseline, so that the check measures this one click and not closes counted
    // earlier.
    const int closeSounds = manager->Count(kOut);
    popup->viewContent->FindChild("Button")->GetComponent<engine::Button>()->Click();
    // No frame has run since the click, so the close is counted when it starts, not when the slide
    // ends.
    EXPECT_EQ(manager->Count(kOut), closeSounds + 1);
    RunFor(1.0);
    EXPECT_FALSE(popup->IsViewOpenned());
    // The pop-up was the last open view, so its close also raises the arrival at the lobby, once.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PopupTest, ThePopupIsMadeAgainAfterItsSceneIsUnloaded) {
    engine::Scene& restaurant = engine.CreateScene("Restaurant");
    // Read before the switch below, so that the scene can be made active again before the other
    // one is unloaded.
    engine::Scene& base = engine.ActiveScene();
    engine.SetActiveScene(restaurant);
    errors->ShowError();
    // A Ref turns false when its object is destroyed. A raw pointer would dangle after the unload
    // and could not be tested.
    engine::Ref<UI::GenericErrorPopup> first(errors->Popup());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().GetScene(), &restaurant);
    RunFor(0.5);
    ASSERT_TRUE(first->IsViewOpenned());

    engine.SetActiveScene(base);
    engine.UnloadSceneNow(restaurant);
    EXPECT_FALSE(first);
    // The manager must drop a view that was destroyed while open; otherwise it would go on
    // counting a view that no longer exists.
    EXPECT_FALSE(manager->HasAnyViewOpened());

    // Passing nullopt for the title gives a message without a new title, the reverse of the
    // title-only call in the first test.
    errors->ShowError(std::nullopt, std::string("Try again later"));
    UI::GenericErrorPopup* second = errors->Popup();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->messageText->text(), "Try again later");
    RunFor(0.5);
    EXPECT_TRUE(second->IsViewOpenned());
    // The lookup by type has to give the new pop-up, not the one destroyed with its scene.
    EXPECT_EQ(manager->GetViewController<UI::GenericErrorPopup>(), second);
}

TEST_F(PopupTest, AMissingTemplateIsLoggedAndShowsNothing) {
    // The key is swapped before the first ShowError, while no pop-up exists yet that could be
    // reused.
    errors->genericPopupTemplate = "ui/NoSuchPopup";
    errors->ShowError();
    EXPECT_EQ(errors->Popup(), nullptr);
    // Gives anything that was queued the chance to open before the check.
    Frames(2);
    EXPECT_FALSE(manager->HasAnyViewOpened());
}

TEST_F(PopupTest, TheInformationPopupsCloseButtonHidesItAtOnceWithoutTheManager) {
    std::string error;
    auto layout = engine.Service<engine::DocumentSource>()->LoadDocument("ui/InformationPopUp", error);
    ASSERT_TRUE(layout) << error;
    engine::SceneObject* root = engine::InstantiatePrefab(*layout);
    ASSERT_NE(root, nullptr);
    auto* info = root->GetComponent<InformationPopUpViewController>();
    ASSERT_TRUE(info && info->closeButton);
    int earlierListener = 0;
    // Subscribed before the start step, which replaces the button's listeners. The count must
    // therefore stay 0 after the click.
    info->closeButton->onClick.Subscribe(*info, [&] { ++earlierListener; });
    Frames(1);  // its start step rewires the button

    info->OpenView();
    RunFor(0.5);
    ASSERT_TRUE(info->viewContent->activeSelf());
    info->closeButton->Click();
    // No frame runs between the click and these checks, so content and fader have to be hidden
    // within the click itself, without a slide.
    EXPECT_EQ(earlierListener, 0);
    EXPECT_FALSE(info->viewContent->activeSelf());
    EXPECT_FALSE(info->fader->activeSelf());
    EXPECT_FALSE(manager->HasAnyViewOpened());
    // A close through the manager would have been counted here.
    EXPECT_EQ(manager->Count(kOut), 0);
}

// A screen's view component as OpenCloseButtonManager finds it.
class ButtonPairView : public engine::Component {
    ENGINE_COMPONENT(ButtonPairView, engine::Component)
public:
    int opened = 0;
    int closed = 0;
    void OpenView() { ++opened; }
    void CloseView() { ++closed; }
};
// Publishes both methods by name. Game code cannot refer to this test type, so the spelling has to
// stay as it is.
ENGINE_REGISTER_COMPONENT(ButtonPairView) {
    type.Method("OpenView", &ButtonPairView::OpenView);
    type.Method("CloseView", &ButtonPairView::CloseView);
}

// Of the canvas children, Open and Close carry buttons, Inactive is switched off, and Holder comes
// after Decoy. Holder is thus the last candidate, and the first behaviour on its first child
// receives the calls.
TEST_F(PopupTest, TheButtonPairCallsTheViewOfTheLastActiveSiblingWithoutAButton) {
    struct Case {
        const char* name;
        bool behaviourFirst;  // else an image comes before the view on the holder's first child
        int expectedCalls;
    };
    for (const Case& c :
         {Case{"view is the first behaviour", true, 1}, Case{"an image comes first", false, 0}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& canvas = engine.CreateObject("Canvas");
        auto* open = engine.CreateObject("Open", &canvas).AddComponent<engine::Button>();
        auto* close = engine.CreateObject("Close", &canvas).AddComponent<engine::Button>();
        engine::SceneObject& decoy = engine.CreateObject("Decoy", &canvas);
        auto* decoyView = engine.CreateObject("View", &decoy).AddComponent<ButtonPairView>();
        engine::SceneObject& holder = engine.CreateObject("Holder", &canvas);
        engine::SceneObject& viewObject = engine.CreateObject("View", &holder);
        // The RectTransform comes first in both cases and does not count as a behaviour: the first
        // case still expects its call.
        viewObject.AddComponent<engine::RectTransform>();
        // With the image in front, the image is picked instead of the view, and the clicks reach
        // nothing.
        if (!c.behaviourFirst) viewObject.AddComponent<engine::Image>();
        auto* view = viewObject.AddComponent<ButtonPairView>();
        engine.CreateObject("Inactive", &canvas).SetActive(false);
        int stale = 0;
        // A listener from before the pair starts; the pair must remove it, so neither click on
        // Open nor later frames may raise the count.
        open->onClick.Subscribe(*open, [&] { ++stale; });

        auto* pair = canvas.AddComponent<Utils::OpenCloseButtonManager>();
        // The fields are filled before the first frame, because the pair connects its buttons in
        // its start step.
        pair->openButton = open;
        pair->closeButton = close;
        Frames(1);
        open->Click();
        close->Click();
        // The second click shows that the listener stays connected: one open and two closes in the
        // first case, none in the second.
        close->Click();
        EXPECT_EQ(stale, 0);
        EXPECT_EQ(view->opened, c.expectedCalls);
        EXPECT_EQ(view->closed, 2 * c.expectedCalls);
        EXPECT_EQ(decoyView->opened + decoyView->closed, 0);
        engine.Destroy(&canvas);
        // Destroy takes effect with the frame, so the next case starts without this canvas.
        Frames(1);
    }
}

// Stands in for the device's opener and keeps the links it is given, so no browser starts during
// the test.
class RecordingUrlOpener final : public engine::UrlOpener {
public:
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

TEST_F(PopupTest, OnlyWebAndStoreLinksAreOpened) {
    auto opener = std::make_shared<RecordingUrlOpener>();
    engine.SetService<engine::UrlOpener>(opener);
    auto* button = engine.CreateObject("Link").AddComponent<OpenURLButton>();
    struct Case {
        const char* url;
        bool opens;
    };
    // The upper-case row shows that the scheme's case does not matter. Refused are other schemes,
    // a scheme with nothing after it, a missing scheme, and a space or line break anywhere in the
    // link.
    const Case cases[] = {
        {"https://example.org/help", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"market://details?id=org.example.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm", false},
        {"example.org", false},
        {"", false},
        {"ht tp://example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opener->opened.clear();
        EXPECT_EQ(OpenURLButton::IsAllowedLink(c.url), c.opens);
        button->OpenLink(c.url);
        // Comparing whole lists checks that an allowed link is opened exactly once and unchanged,
        // and that a refused one never reaches the opener.
        EXPECT_EQ(opener->opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
    // Bound to a button the way a layout binds it, by name with the link as argument.
    button->CallMethod("OpenLink", std::string("https://example.org/store"));
    // The table ends with a refused link, so the list was empty before this call.
    EXPECT_EQ(opener->opened.back(), "https://example.org/store");
}

// The folder is checked once for both keys; then each layout is built and opened by itself.
TEST_F(PopupTest, ThePopupLayoutsOpenCleanlyWithReadableTextAndLargeEnoughButtons) {
    const std::vector<std::string> keys{"ui/GenericErrorPopup", "ui/InformationPopUp"};
    engine::DocumentSource& documents = *engine.Service<engine::DocumentSource>();
    const engine::LayoutCheckResult checked =
        engine::CheckLayouts(engine, documents, std::filesystem::path(BRISOLO_SOURCE_ASSETS) / "ui");
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // The layout must be among those checked, or an empty problem list would prove nothing.
        EXPECT_NE(std::find(checked.layouts.begin(), checked.layouts.end(), key), checked.layouts.end());
        for (const std::string& problem : checked.problems) {
            // The colon keeps out problems of another layout whose key merely begins with this
            // one.
            if (problem.starts_with(key + ":")) ADD_FAILURE() << problem;
        }
        std::string error;
        auto layout = documents.LoadDocument(key, error);
        ASSERT_TRUE(layout) << error;
        // This list is shared by the whole engine. Emptying it before the prefab is made ties the
        // lines found later to this key.
        std::vector<std::string>& bindingProblems = engine::BindingProblems::Of(engine).lines;
        bindingProblems.clear();
        engine::SceneObject* root = engine::InstantiatePrefab(*layout);
        ASSERT_NE(root, nullptr);
        // The content is hidden when the view wakes: its buttons bind once it opens.
        auto* view = root->GetComponent<ViewController>();
        ASSERT_NE(view, nullptr);
        // Without the slide, OpenView finishes within the call and no frames are needed before the
        // checks.
        view->animated = false;
        view->OpenView();
        for (const std::string& problem : bindingProblems) ADD_FAILURE() << problem;
        auto buttons = root->GetComponentsInChildren<engine::Button>(true);
        EXPECT_FALSE(buttons.empty());
        for (engine::Button* button : buttons) {
            const engine::Vec2 size = button->gameObject().GetComponent<engine::RectTransform>()->Size();
            EXPECT_GE(size.x, 96) << button->gameObject().Path();
            EXPECT_GE(size.y, 96) << button->gameObject().Path();
        }
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
            // Auto-sized text can shrink to its minimum, so that value counts: a size of 40 with a
            // minimum of 30 fails, while a fixed 40 passes.
            EXPECT_GE(text->autoSize ? text->fontSizeMin : text->fontSize, 34) << text->gameObject().Path();
        }
        // Removed at once, so that no view of this key is left when the next one is made.
        engine.DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace Brisolo::views_test
