// The remote-content download screen over a temp remote root: its size message, the bar's 1 % steps,
// the error and the retry, packs that fail their check, and the way on once the content is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/RemoteContent.h"
#include "engine/assets/Sha256.h"
#include "game/flow/startup/PopUpDLCView.h"
#include "game/flow/startup/SplashScreen.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationText.h"
#include "tests/game/startup/StartupTestWorld.h"

namespace Brisolo::startup_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPack = "starter";
constexpr const char* kProbe = "remote/probe";
// The size sets the length of a download: 1000 bytes take 143 frames at 7 bytes per frame, 10
// frames at 100, and one frame at the default rate.
const std::string kContent(1000, 'b');

// What the server holds for the pack. The catalog describes the good content in all three states,
// so the two bad ones differ from it only in the file itself.
enum class PackState { Good, WrongHash, MissingFile };

// A startup world with its own remote root, so a test can choose how fast the pack arrives and
// whether it is intact.
class DownloadWorld : public StartupWorld {
public:
    // Publishes one pack holding the probe, and serves it `bytesPerFrame` at a time.
    explicit DownloadWorld(PackState state = PackState::Good, std::uint64_t bytesPerFrame = 1u << 20) {
        // The size and hash come from kContent, not from the file written below. This is what
        // makes a damaged file fail its check.
        const std::string catalog = R"({"packs": [{"name": ")" + std::string(kPack) +
                                    R"(", "files": [{"path": "data/probe.txt", "size": )" +
                                    std::to_string(kContent.size()) + R"(, "sha256": ")" +
                                    engine::Sha256::Hex(kContent) + R"("}], "assets": [{"address": ")" +
                                    kProbe + R"(", "type": "text", "path": "data/probe.txt"}]}]})";
        std::ofstream(remote / "catalog.json") << catalog;
        if (state != PackState::MissingFile) WritePackFile(state == PackState::Good);
        // The harness ships everything locally; this run gets a remote root of its own.
        std::shared_ptr<engine::AssetCatalog> shared(std::shared_ptr<void>(), &Catalog());
        engine::RemoteContentOptions options{
            remote.Path(), engine::RemoteContent::CacheDirIn(harness.DataDir()), bytesPerFrame};
        // Replaces the harness's own remote content, so this has to run before a screen is opened.
        // The engine owns the new service and remoteContent only points at it. The catalog pointer
        // handed over owns nothing, so releasing it does not delete the engine's catalog.
        remoteContent =
            &Engine().SetService(std::make_shared<engine::RemoteContent>(Engine(), shared, options));
    }

    // May be called again to replace the file on the server, which is how the retry test repairs a
    // pack.
    void WritePackFile(bool good) {
        fs::create_directories(remote / kPack / "data");
        std::string bytes = kContent;
        if (!good) bytes.back() = 'X';  // same size, another hash
        std::ofstream(remote / kPack / "data/probe.txt", std::ios::binary) << bytes;
    }

    // The screen as the splash opens it, with its texts in; null when the scene has none.
    PopUpDLCView* Open(float sizeInMB) {
        PopUpDLCView* view = LoadScene<PopUpDLCView>("scenes/download");
        if (!view) return nullptr;
        // The same address is passed twice, so the tests that open the screen also cover a list
        // with duplicates.
        view->StartConfig(sizeInMB, {kProbe, kProbe});
        // The text is not there right after StartConfig, so frames are run until it appears, for
        // at most five seconds.
        EXPECT_TRUE(harness.RunUntil([&] { return !view->message->text().empty(); }, 5))
            << "no message shown";
        return view;
    }

    static std::string Text(const std::string& key) {
        return LocalizationSystem::LocalizationManager::GetInstance()->GetTextByKey(key);
    }
    // Builds the expected message from the current language's text, so the tests do not depend on
    // its wording.
    static std::string Description(const std::string& size) {
        return LocalizationSystem::LocalizationText::ReplaceAll(Text(PopUpDLCView::DOWNLOAD_LOCALE_KEY),
                                                                "{0}", size);
    }
    // Either sign counts as mounted, so a refused pack must show neither: not ready, and its
    // address not in the catalog.
    bool PackMounted() { return remoteContent->IsPackReady(kPack) || Catalog().Find(kProbe).has_value(); }

    test_support::TempDir remote;
    engine::RemoteContent* remoteContent = nullptr;
};

TEST(DownloadScreenTest, MessageShowsTheSizeInMegabytesWithAtMostTwoDecimals) {
    struct Case {
        std::int64_t bytes;
        const char* shown;
    };
    // A megabyte is 1024 * 1024 bytes: 13107200 / 1048576 is exactly 12.5, and 1234567 / 1048576
    // is about 1.177, shown as 1.18. Trailing zeros are dropped, so 3 MB is "3" and five bytes
    // round down to "0".
    const Case cases[] = {{13107200, "12.5"}, {3 * 1024 * 1024, "3"}, {5, "0"}, {1234567, "1.18"}};
    DownloadWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PopUpDLCView* opened = world.Open(SplashScreen::ToMegabytes(c.bytes));
        ASSERT_NE(opened, nullptr);
        PopUpDLCView& view = *opened;
        EXPECT_EQ(view.message->text(), DownloadWorld::Description(c.shown));
        // The spaces on both sides make sure the number stands alone, so "3.00" would not pass for
        // "3".
        EXPECT_NE(view.message->text().find(std::string(" ") + c.shown + " "), std::string::npos);
        EXPECT_TRUE(view.downloadComponent->activeInHierarchy());
        EXPECT_FALSE(view.progressComponent->activeInHierarchy());
        world.harness.RunFor(0.35);
        EXPECT_FLOAT_EQ(view.fadeCanvas->Fader->alpha, 0) << "the screen is revealed";
    }
}

TEST(DownloadScreenTest, BarMovesInWholePercentsUntilTheDownloadIsDone) {
    // Seven of 1000 bytes is 0.7 % per frame, less than one step of the bar, so a bar that follows
    // the download passes through nearly all the percents.
    DownloadWorld world(PackState::Good, /*bytesPerFrame=*/7);
    PopUpDLCView* opened = world.Open(1);
    ASSERT_NE(opened, nullptr);
    PopUpDLCView& view = *opened;
    world.harness.RunFor(0.35);
    world.Press("DownloadScreen/Content/downloadComponent/downloadButton");
    EXPECT_FALSE(view.downloadComponent->activeInHierarchy());
    EXPECT_TRUE(view.progressComponent->activeInHierarchy());

    std::set<float> seen;
    float last = 0;
    ASSERT_TRUE(world.harness.RunUntil(
        [&] {
            // The checks sit inside the condition so that they run each time the condition is
            // tested, and not just on the final value.
            const float bar = view.slider->value();
            EXPECT_FLOAT_EQ(bar * 100, std::round(bar * 100)) << "not a whole percent: " << bar;
            EXPECT_GE(bar, last) << "the bar went back";
            last = bar;
            seen.insert(bar);
            return bar == 1;
        },
        10));
    // With about 143 frames of download, a bar that jumped from empty to full would leave only a
    // few values here.
    EXPECT_GT(seen.size(), 50u) << "the bar did not follow the download";
    EXPECT_TRUE(world.PackMounted());
}

TEST(DownloadScreenTest, FinishedDownloadCoversTheScreenThenGoesToConsentOrLaunch) {
    struct Case {
        bool answered;
        int next;
    };
    // Scene 2 asks for consent and scene 3 is the launch. Which one follows depends on whether an
    // answer is already stored.
    for (const Case c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.answered ? "answered" : "not answered");
        DownloadWorld world;
        if (c.answered) world.StoreAnswer(true);
        PopUpDLCView* opened = world.Open(1);
        ASSERT_NE(opened, nullptr);
        PopUpDLCView& view = *opened;
        world.harness.RunFor(0.35);
        world.Press("DownloadScreen/Content/downloadComponent/downloadButton");
        ASSERT_TRUE(world.harness.RunUntil([&] { return view.slider->value() == 1; }, 5));
        // A full bar must not switch scenes at once: the fade has yet to cover the screen.
        EXPECT_LT(view.fadeCanvas->Fader->alpha, 1);
        EXPECT_TRUE(world.loadedBuildScenes.empty() || !world.Loaded(c.next)) << "went on before covering";
        EXPECT_TRUE(world.harness.RunUntil([&] { return world.Loaded(c.next); }, 0.5));
        // 5 - next names the other scene of the pair: 3 when 2 is expected, and 2 when 3 is.
        EXPECT_FALSE(world.Loaded(5 - c.next));
    }
}

TEST(DownloadScreenTest, PackThatFailsIsRefusedAndTheErrorOffersTheButtonAgain) {
    struct Case {
        const char* name;
        PackState state;
    };
    for (const Case c :
         {Case{"wrong hash", PackState::WrongHash}, Case{"missing file", PackState::MissingFile}}) {
        SCOPED_TRACE(c.name);
        // At 100 bytes per frame the pack needs ten frames, so the wrong hash is found at the end
        // of a download that was under way.
        DownloadWorld world(c.state, /*bytesPerFrame=*/100);
        PopUpDLCView* opened = world.Open(1);
        ASSERT_NE(opened, nullptr);
        PopUpDLCView& view = *opened;
        world.Press("DownloadScreen/Content/downloadComponent/downloadButton");
        ASSERT_TRUE(world.harness.RunUntil([&] { return view.hasError; }, 5));
        EXPECT_EQ(view.message->text(), DownloadWorld::Text(PopUpDLCView::DOWNLOAD_ERROR_LOCALE_KEY));
        EXPECT_TRUE(view.downloadComponent->activeInHierarchy());
        EXPECT_FALSE(view.progressComponent->activeInHierarchy());
        EXPECT_FALSE(world.PackMounted());
        // Nothing of the refused pack may stay in the cache, where a later start could find it.
        EXPECT_FALSE(fs::exists(engine::RemoteContent::CacheDirIn(world.harness.DataDir()) / kPack));
        // A further second gives a mistaken move to the next scene time to show itself.
        world.harness.RunFor(1);
        EXPECT_FALSE(world.Loaded(2) || world.Loaded(3));
    }
}

TEST(DownloadScreenTest, RetryResetsTheBarAndMessageThenDownloadsAnew) {
    DownloadWorld world(PackState::WrongHash, /*bytesPerFrame=*/100);
    // The size is kept in the variable part of the message, so the retry can be checked for
    // restoring "12.5" in place of the error text.
    PopUpDLCView* opened = world.Open(12.5f);
    ASSERT_NE(opened, nullptr);
    PopUpDLCView& view = *opened;
    const std::string button = "DownloadScreen/Content/downloadComponent/downloadButton";
    world.Press(button);
    ASSERT_TRUE(world.harness.RunUntil([&] { return view.hasError; }, 5));
    ASSERT_GT(view.slider->value(), 0) << "the bar never moved, so its reset proves nothing";

    world.Press(button);
    // Pressing the same button again must clear the error, the bar and the message at once, not
    // when the new download ends.
    EXPECT_FALSE(view.hasError);
    EXPECT_EQ(view.slider->value(), 0);
    EXPECT_EQ(view.message->text(), DownloadWorld::Description("12.5"));
    EXPECT_TRUE(view.progressComponent->activeInHierarchy());

    world.WritePackFile(/*good=*/true);  // the server is mended before the new copy starts
    // No answer is stored in this world, so a successful retry leads to the consent scene, number
    // 2.
    EXPECT_TRUE(world.harness.RunUntil([&] { return world.Loaded(2); }, 5));
    EXPECT_TRUE(world.PackMounted());
}

}  // namespace
}  // namespace Brisolo::startup_test
