/*
 * Loads WAV files through the asset catalog, with the audio loader registered on it. The fixture
 * writes one good and one damaged file plus a catalog fragment that lists them, and each test
 * starts its loads and then runs frames before it reads the handles.
 */
#include "engine/sound/AudioClipLoader.h"

#include <gtest/gtest.h>

#include "engine/sound/AudioClip.h"
#include "tests/engine/assets/AssetTestFiles.h"
#include "tests/engine/sound/WavBytes.h"

namespace engine {
namespace {

class AudioClipLoaderTest : public asset_tests::AssetTest {
protected:
    AudioClipLoaderTest() {
        RegisterAudioLoader(*catalog);
        asset_tests::WriteFile(dir / "built/sounds/tick.wav", test::SilentWav(0.25));
        // Twelve bytes that pass as a RIFF/WAVE header with no chunks after it, so decoding gets
        // as far as looking for the format chunk.
        asset_tests::WriteFile(dir / "built/sounds/bad.wav", "RIFF....WAVE");
        Fragment("sounds.json", R"({"assets": [
            {"address": "kSFXTick", "type": "audio", "path": "sounds/tick.wav", "root": "built", "labels": ["kTestSoundGroup"]},
            {"address": "kSFXBad", "type": "audio", "path": "sounds/bad.wav", "root": "built"}]})");
        auto loaded = LoadCatalog();
        // Not a fatal assertion, since those return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(loaded) << loaded.Error();
    }
};

TEST_F(AudioClipLoaderTest, LoadsWavClipsByAddressAndLabel) {
    auto byAddress = catalog->LoadAsync<AudioClip>("kSFXTick");
    auto byLabel = catalog->LoadAllAsync<AudioClip>("kTestSoundGroup");
    Frames();
    ASSERT_TRUE(byAddress->Succeeded()) << byAddress->Error();
    EXPECT_FLOAT_EQ(byAddress->Result()->Length(), 0.25f);
    // The clip takes its name from the file, tick.wav, not from the address.
    EXPECT_EQ(byAddress->Result()->Name(), "tick");
    ASSERT_TRUE(byLabel->Succeeded()) << byLabel->Error();
    ASSERT_EQ(byLabel->Result().size(), 1u);
    // Both loads must yield the same clip object, not two decoded copies. The damaged clip has no
    // label, so the group holds one entry.
    EXPECT_EQ(byLabel->Result()[0], byAddress->Result());
}

TEST_F(AudioClipLoaderTest, ADamagedClipFailsItsLoadWithTheReason) {
    auto handle = catalog->LoadAsync<AudioClip>("kSFXBad");
    Frames();
    ASSERT_TRUE(handle->IsDone());
    EXPECT_FALSE(handle->Succeeded());
    EXPECT_NE(handle->Error().find("no format chunk"), std::string::npos) << handle->Error();
    EXPECT_TRUE(Logged("kSFXBad"));
}

}  // namespace
}  // namespace engine
