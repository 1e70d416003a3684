// The consent question: its answers as stored, the hand-over to the launch scene, the two pages, and
// the pop-up version that stays in its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextBlock.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/AuthoredRecord.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "game/services/privacy/PublisherLinks.h"
#include "tests/game/startup/StartupTestWorld.h"

namespace Brisolo::startup_test {
namespace {

using UI::PrivacyIDFAView;

// Paths of the consent scene's buttons and links. They end in a slash, so a test only appends the
// object's name.
constexpr const char* kButtons = "PrivacyConsent/Content/groupDefaultButtons/";
constexpr const char* kLinks = "PrivacyConsent/Content/Links/";

// Stands in for the system's opener, so a pressed link is recorded and no browser starts during
// the tests.
class RecordingUrlOpener final : public engine::UrlOpener {
public:
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// Collects log lines for as long as it lives. Create it before the world, so that it also hears
// what is logged during the boot.
class LogLines {
public:
    LogLines() {
        // The listener keeps a pointer to this object, which is why the destructor has to remove
        // it and why the object must not be copied.
        id_ = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { engine::Log::RemoveListener(id_); }
    // Matches a whole line, not a part of one.
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;

private:
    std::uint64_t id_ = 0;
};

struct AnswerCase {
    const char* name;
    // Gives the answer the way this case does, by pressing a button or through a script call.
    std::function<void(StartupWorld&)> answer;
    double answerDelay;  // before the answer is stored
    // Compared as exact text, so the order of the fields and the lack of spaces are part of what
    // is checked.
    const char* stored;
    bool logsTrackingClosed;
};

TEST(PrivacyConsentTest, FirstStartStoresTheAnswerAndLaunchesAfterTheFade) {
    // Accepting the terms does not accept tracking. Only the tracking case sets both flags, and it
    // alone answers after a delay and logs that its pop-up closed.
    const AnswerCase cases[] = {
        {"decline", [](StartupWorld& w) { w.Press(std::string(kButtons) + "DeclineButton"); }, 0,
         R"({"hasAnswered":true,"acceptedPrivacy":false,"acceptedIDFA":false})", false},
        {"accept", [](StartupWorld& w) { w.Press(std::string(kButtons) + "AcceptButton"); }, 0,
         R"({"hasAnswered":true,"acceptedPrivacy":true,"acceptedIDFA":false})", false},
        {"tracking", [](StartupWorld& w) { EXPECT_EQ(w.harness.Call("PrivacyIDFAView.OpenIDFA"), ""); },
         PrivacyIDFAView::kIDFAAnswerDelay,
         R"({"hasAnswered":true,"acceptedPrivacy":true,"acceptedIDFA":true})", true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogLines log;
        test_support::HarnessOptions boot;
        boot.bootGame = true;
        StartupWorld world(boot);
        PrivacyIDFAView* view = nullptr;
        // The condition also stores the view it finds, so the pointer is set once this succeeds.
        ASSERT_TRUE(world.harness.RunUntil(
            [&] { return (view = world.Engine().FindObjectOfType<PrivacyIDFAView>()) != nullptr; }, 10))
            << "a first start never reached the consent scene";
        EXPECT_TRUE(world.Loaded(2));
        // An empty text means that nothing has been stored. Seeing it here proves that the boot
        // alone does not write an answer.
        EXPECT_EQ(world.StoredAnswer(), "");
        world.harness.RunFor(0.4);
        ASSERT_TRUE(view->fadeCanvas);
        EXPECT_FLOAT_EQ(view->fadeCanvas->Fader->alpha, 0) << "the screen is revealed when it opens";

        c.answer(world);
        if (c.answerDelay > 0) {
            // Half the delay must leave the answer unstored. The wait that follows then stops as
            // soon as it is stored, so the fade timing below is measured from that moment in every
            // case.
            world.harness.RunFor(c.answerDelay / 2);
            EXPECT_EQ(world.StoredAnswer(), "") << "answered before the delay";
            world.harness.RunUntil([&] { return !world.StoredAnswer().empty(); }, c.answerDelay);
        }
        EXPECT_EQ(world.StoredAnswer(), c.stored);
        EXPECT_EQ(log.Has("Closed IDFA popup"), c.logsTrackingClosed);

        // Together with the next wait this brackets the change of scene: later than 0.25 seconds
        // after the answer, and no later than about 0.45.
        world.harness.RunFor(0.25);
        EXPECT_FALSE(world.Loaded(3)) << "the launch scene came before the screen was covered";
        EXPECT_TRUE(world.harness.RunUntil([&] { return world.Loaded(3); }, 0.2));
    }
}

TEST(PrivacyConsentTest, LinksOpenTheConfiguredPagesAndLeaveTheAnswerAlone) {
    struct Case {
        const char* link;
        const char* page;
    };
    const Case cases[] = {{"PrivacyPolicyLink", "https://links.test/brisolo/privacy-policy"},
                          {"TermsOfServiceLink", "https://links.test/brisolo/terms-of-service"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // A new world for each link, so the opener's list holds only what this press added.
        StartupWorld world;
        const auto links = world.standIns / "PublisherLinks.json";
        std::ofstream(links) << R"({"privacyPolicyUrl": "https://links.test/brisolo/privacy-policy",)"
                             << R"( "termsOfServiceUrl": "https://links.test/brisolo/terms-of-service"})";
        // The page addresses and the opener are both replaced before the scene loads, so the view
        // cannot pick up the shipped ones first.
        world.Mount("startup-test-links", PrivacyIDFAView::kPublisherLinksAsset, "json", links);
        auto opener = std::make_shared<RecordingUrlOpener>();
        world.Engine().SetService<engine::UrlOpener>(opener);
        PrivacyIDFAView* view = world.LoadScene<PrivacyIDFAView>("scenes/privacy");
        ASSERT_NE(view, nullptr);
        world.harness.RunFor(0.4);

        world.Press(std::string(kLinks) + c.link);
        EXPECT_EQ(opener->opened, std::vector<std::string>{c.page});
        // Leaves more time than a stored answer would need to reach the launch scene, so a link
        // wrongly treated as an answer would show up below.
        world.harness.RunFor(1);
        EXPECT_EQ(world.StoredAnswer(), "");
        EXPECT_FALSE(view->privacySettings.hasAnswered);
        EXPECT_FALSE(world.Loaded(3));
        EXPECT_FLOAT_EQ(view->fadeCanvas->Fader->alpha, 0) << "a link does not close the screen";
    }
}

TEST(PrivacyConsentTest, ShippedPagesAreThePublishersPolicyAndTerms) {
    // The record is read from the game's assets, so a harness has to be running even though no
    // scene is opened.
    test_support::Harness harness;
    auto links = LoadAuthoredRecord<PublisherLinks>(PrivacyIDFAView::kPublisherLinksAsset);
    // Stops here when the record is missing, since the checks below read through the optional.
    ASSERT_TRUE(links.has_value());
    EXPECT_TRUE(links->privacyPolicyUrl.starts_with("https://")) << links->privacyPolicyUrl;
    EXPECT_TRUE(links->privacyPolicyUrl.ends_with("/privacy-policy")) << links->privacyPolicyUrl;
    EXPECT_TRUE(links->termsOfServiceUrl.starts_with("https://")) << links->termsOfServiceUrl;
    EXPECT_TRUE(links->termsOfServiceUrl.ends_with("/terms-of-service")) << links->termsOfServiceUrl;
}

// A consent view built in code: its two button groups and, when asked, a fader of its own kind.
struct BuiltView {
    PrivacyIDFAView* view;
    engine::SceneObject* apple;
    engine::SceneObject* defaults;
    // Null when the view is built without a fader.
    engine::FadingGroup* group;  // the fader's or the pop-up's
};

// Sets up the view with its objects in the state opposite to the one expected, so the tests can
// see the view change them. The engine owns all that is returned.
BuiltView Build(engine::Engine& engine, bool popup, bool withFader) {
    engine::SceneObject& root = engine.CreateObject("Consent");
    // The root stays off until the fields are filled in, so the view first becomes active with its
    // groups and canvas already set.
    root.SetActive(false);
    engine::SceneObject& defaults = engine.CreateObject("Default", &root);
    engine::SceneObject& apple = engine.CreateObject("Apple", &root);
    // The default buttons start hidden and the other group shown. The view has to swap the two
    // itself for the checks on the groups to pass.
    defaults.SetActive(false);
    auto* view = root.AddComponent<PrivacyIDFAView>();
    view->isPopupVersion = popup;
    view->groupDefaultButtons = &defaults;
    view->groupAppleButtons = &apple;
    engine::FadingGroup* group = nullptr;
    if (withFader) {
        // The pop-up fades as a whole, so its group sits on the root. The full screen has a
        // separate cover as a child.
        engine::SceneObject& holder = popup ? root : engine.CreateObject("Fader", &root);
        group = holder.AddComponent<engine::FadingGroup>();
        // The two kinds start from opposite ends: a pop-up is invisible and takes no touches until
        // it fades in, while the full screen starts covered and is revealed.
        group->alpha = popup ? 0 : 1;
        group->interactable = !popup;
        group->blocksTouches = !popup;
        auto* canvas = holder.AddComponent<FadeCanvas>();
        (popup ? view->thisPopup : view->fadeCanvas) = canvas;
    }
    root.SetActive(true);
    return {view, &apple, &defaults, group};
}

TEST(PrivacyConsentTest, PopUpVersionChangesTheStoredAnswerAndClosesWithoutLoading) {
    StartupWorld world;
    // All flags start as true, so declining can be seen to change the privacy flag and leave the
    // tracking flag as it was.
    world.StoreAnswer(/*hasAnswered=*/true, /*acceptedPrivacy=*/true, /*acceptedIDFA=*/true);
    BuiltView built = Build(world.Engine(), /*popup=*/true, /*withFader=*/true);
    EXPECT_FALSE(built.apple->activeInHierarchy());
    EXPECT_TRUE(built.defaults->activeInHierarchy());
    // Checked in the middle of the fade-in. The further 0.15 seconds, 0.35 in all, are enough to
    // finish it.
    world.harness.RunFor(0.2);
    EXPECT_FALSE(built.group->interactable) << "interactive before it has faded in";
    world.harness.RunFor(0.15);
    EXPECT_FLOAT_EQ(built.group->alpha, 1);
    EXPECT_TRUE(built.group->interactable);
    EXPECT_TRUE(built.group->blocksTouches);

    built.view->DeclineTerms();
    EXPECT_EQ(world.StoredAnswer(), R"({"hasAnswered":true,"acceptedPrivacy":false,"acceptedIDFA":true})")
        << "the earlier tracking answer is kept";
    // Closing has to undo all that opening did: invisible, no touches, and the object itself
    // inactive.
    world.harness.RunFor(0.4);
    EXPECT_FALSE(built.view->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(built.group->alpha, 0);
    EXPECT_FALSE(built.group->interactable);
    EXPECT_FALSE(built.group->blocksTouches);
    // The full-screen version would have loaded the launch scene by now, which the pop-up must not
    // do.
    world.harness.RunFor(1);
    EXPECT_TRUE(world.loadedBuildScenes.empty()) << "the pop-up loaded a scene";
}

TEST(PrivacyConsentTest, ConsentSceneLaunchesAfterItsFadeOrAtOnceWithoutFader) {
    struct Case {
        bool withFader;
        bool launchedWithinATenth;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.withFader ? "with a fader" : "without a fader");
        StartupWorld world;
        BuiltView built = Build(world.Engine(), /*popup=*/false, c.withFader);
        // Lets the opening fade finish first, so the time measured below belongs to the closing
        // alone.
        world.harness.RunFor(0.4);
        built.view->DeclineTerms();
        // A tenth of a second tells the two cases apart: the fade is still running with a fader,
        // while without one the launch scene is already loaded.
        world.harness.RunFor(0.1);
        EXPECT_EQ(world.Loaded(3), c.launchedWithinATenth);
        EXPECT_TRUE(world.harness.RunUntil([&] { return world.Loaded(3); }, 0.35));
    }
}

// In every shipped language the title is bold like every pop-up's, and each link keeps to one line,
// in link colour over an underline as wide as its text, inside its button.
TEST(PrivacyConsentTest, TheTitleIsBoldAndTheLinksLookLikeLinksInEveryLanguage) {
    // The language is chosen as on a real device, through the LANG variable given to the boot, so
    // each one needs a world of its own.
    for (const char* locale : {"en_US.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "pt_BR.UTF-8"}) {
        SCOPED_TRACE(locale);
        test_support::HarnessOptions boot;
        boot.bootGame = true;
        boot.localeEnvironment = {{"LANG", locale}};
        StartupWorld world(boot);
        ASSERT_TRUE(world.harness.RunUntil(
            [&] { return world.Engine().FindObjectOfType<PrivacyIDFAView>() != nullptr; }, 10));
        world.harness.RunFor(0.5);
        auto* manager = LocalizationSystem::LocalizationManager::GetInstance();
        ASSERT_NE(manager, nullptr);
        engine::TextSystem& fonts = world.Engine().Service<engine::Renderer>()->Text();

        auto* title = world.Engine().Find("PrivacyConsent/Content/Title")->GetComponent<engine::Text>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), manager->GetTextByKey("PrivacyTitleLocaleKey"));
        // The title is laid out again from its own text, style and size, because the check needs
        // the font of each glyph.
        engine::TextBlock titleBlock;
        titleBlock.SetText(title->text());
        titleBlock.SetStyle(title->Style());
        const engine::TextLayout& titleLayout = titleBlock.Layout(fonts, title->rectTransform().Size(), 1);
        const auto& glyphs = titleLayout.Glyphs();
        // Without this an empty layout would pass, as zero bold glyphs out of zero are equal too.
        ASSERT_FALSE(glyphs.empty());
        EXPECT_EQ(std::count_if(glyphs.begin(), glyphs.end(), [](const auto& g) { return g.font.bold; }),
                  static_cast<std::ptrdiff_t>(glyphs.size()));

        // The colour of ordinary text on this screen, which the links have to differ from.
        const engine::Color message =
            world.Engine().Find("PrivacyConsent/Content/Message")->GetComponent<engine::Text>()->color;
        for (const char* link : {"PrivacyPolicyLink", "TermsOfServiceLink"}) {
            SCOPED_TRACE(link);
            engine::SceneObject* button = world.Engine().Find(std::string(kLinks) + link);
            ASSERT_NE(button, nullptr);
            auto* label = button->FindChild("Label")->GetComponent<engine::Text>();
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text().empty());
            engine::TextBlock block;
            block.SetText(label->text());
            block.SetStyle(label->Style());
            const engine::Vec2 size = label->rectTransform().Size();
            // Laid out at the label's own size, so a translation too long for it would wrap and
            // give a second line.
            EXPECT_EQ(block.Layout(fonts, size, 1).Lines().size(), 1u) << label->text();
            // The label may be no wider than the button around it, or part of the link would not
            // react to a press.
            EXPECT_LE(size.x, button->GetComponent<engine::RectTransform>()->Size().x) << label->text();
            EXPECT_NE(label->color, message);
            engine::SceneObject* underline = label->gameObject().FindChild("Underline");
            ASSERT_NE(underline, nullptr);
            EXPECT_EQ(underline->GetComponent<engine::Image>()->color, label->color);
            // Compared with the measured width of the text, not with the label's box. One unit of
            // tolerance allows for rounding.
            EXPECT_NEAR(underline->GetComponent<engine::RectTransform>()->Size().x, block.ContentSize().x,
                        1.0f);
        }
    }
}

}  // namespace
}  // namespace Brisolo::startup_test
