/*
 * Reads every JSON index in the built sounds folder, decodes each clip it lists and compares the
 * decoded length with the indexed one, to within a millisecond.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/sound/AudioClip.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
namespace {

// Every clip the build synthesizes decodes, and lasts what its group's index says.
TEST(ShippedSoundsTest, EveryBuiltClipDecodesToItsIndexedLength) {
    const std::filesystem::path folder = std::filesystem::path(BRISOLO_BUILT_ASSETS) / "sounds";
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const Json index = Json::parse(in);
        for (const Json& item : index.at("items")) {
            const std::string file = item.at("file").get<std::string>();
            SCOPED_TRACE(file);
            auto clip = AudioClip::LoadFile(folder / file);
            ASSERT_TRUE(clip) << clip.Error();
            EXPECT_NEAR(clip.Value().Length(), item.at("length").get<double>(), 0.001);
            ++clips;
        }
    }
    // Without a minimum count, a folder with no index files would pass with nothing checked.
    EXPECT_GE(clips, 50);
}

}  // namespace
}  // namespace engine
