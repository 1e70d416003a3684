/*
 * Tests the test harness itself: its virtual clock runs with the frames it steps, stored settings
 * survive in a data folder, and the shipped scenes and catalog can be found.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/SceneSystem.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/Harness.h"

namespace test_support {
namespace {

TEST(HarnessTest, FramesMoveTheVirtualClockAndSettingsOutliveTheRun) {
    // Declared outside the inner block so that the folder outlives the first harness, which is
    // gone before the second one opens the same data.
    TempDir keep;
    {
        HarnessOptions options;
        options.dataDir = keep.Path();
        Harness harness(options);
        const engine::DateTime start = harness.Clock().UtcNow();
        harness.RunFor(2.0);
        // Two seconds make 120 frames, so a frame is 1/60 s.
        EXPECT_EQ(harness.Engine().GetTime().FrameCount(), 120u);
        EXPECT_NEAR((harness.Clock().UtcNow() - start).TotalSeconds(), 2.0,
                    1e-4);  // the clock keeps whole 100-ns ticks
        harness.Engine().Service<engine::StoredSettings>()->SetInt("probe", 7);
    }
    HarnessOptions again;
    again.dataDir = keep.Path();
    Harness second(again);
    EXPECT_EQ(second.Engine().Service<engine::StoredSettings>()->GetInt("probe", 0), 7);
}

TEST(HarnessTest, TheShippedCatalogAndScenesAreReachable) {
    Harness harness;
    auto* scenes = harness.Engine().Service<engine::SceneSystem>();
    ASSERT_NE(scenes, nullptr);
    EXPECT_TRUE(scenes->Documents().FindScene(0).has_value());
    ASSERT_NE(harness.Engine().Service<engine::AssetCatalog>(), nullptr);
    // A condition that never holds makes RunUntil stop at its limit and answer false instead of
    // running on.
    EXPECT_FALSE(harness.RunUntil([] { return false; }, 0.5));
    EXPECT_TRUE(harness.RunUntil([&] { return harness.Engine().GetTime().FrameCount() >= 40; }));
}

}  // namespace
}  // namespace test_support
