/*
 * Checks which backend SoundDevice::Install chooses and what it logs, and then listens to the real
 * mixing path through a file. SDL reads its driver from environment variables, so each test that
 * depends on one sets it before the install and has it restored at the end of the scope. Log lines
 * are captured only from the point where a LogCapture is created.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/SoundDevice.h"
#include "tests/engine/sound/WavBytes.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied into a string, because the pointer from getenv may stop being valid once setenv
        // changes the variable. An empty optional means the variable was not set, and the
        // destructor then removes it.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects lines of every level for as long as it lives. The listener captures this, so the object
// must stay where it was created.
class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    std::vector<LogLine> lines;

private:
    std::uint64_t id_;
};

TEST(SoundDeviceInstallTest, WithoutARealDeviceFallsBackToTheNullBackendWithOneInfoLine) {
    struct Case {
        const char* driver;
        const char* reasonPart;
    };
    const std::vector<Case> cases = {
        {"dummy", "\"dummy\""},
        {"no-such-audio-driver", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        Engine engine;
        // Created after the engine, so whatever the engine logs while it starts does not count
        // towards the single expected line.
        LogCapture log;
        SoundDevice& device = SoundDevice::Install(engine, {});
        EXPECT_EQ(device.BackendName(), "null");
        EXPECT_EQ(engine.Service<SoundDevice>(), &device);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Info);
        EXPECT_NE(log.lines[0].text.find("No audio device"), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(c.reasonPart), std::string::npos) << log.lines[0].text;
    }
}

TEST(SoundDeviceInstallTest, HeadlessRunsUseTheNullBackendSilently) {
    Engine engine;
    LogCapture log;
    EXPECT_EQ(SoundDevice::Install(engine, {.headless = true}).BackendName(), "null");
    EXPECT_TRUE(log.lines.empty());
}

// The SDL_mixer path, heard through SDL's "disk" driver, which writes the mixed output to a file.
TEST(SdlSoundBackendTest, MixesAPlayingClipIntoTheDeviceOutput) {
    // Declared first so that it is destroyed last: the engine and the two variables go before the
    // folder that holds the output file.
    test_support::TempDir dir;
    const std::string output = (dir / "mixed.raw").string();
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output);
    Engine engine;
    // The dummy driver in the first test is turned down with default options, so a driver without
    // a speaker has to be accepted explicitly.
    SoundDevice& device = SoundDevice::Install(engine, {.acceptVirtualDriver = true});
    if (device.BackendName() != "sdl") GTEST_SKIP() << "this SDL build has no disk audio driver";

    std::vector<std::int16_t> tone(1600);  // 0.2 s of 440 Hz at 8 kHz
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<std::int16_t>(20000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / 8000));
    }
    auto clip = AudioClip::FromWav(test::WavFile({}, test::Pcm16(tone)), "tone");
    ASSERT_TRUE(clip) << clip.Error();
    const VoiceId voice =
        device.Play(std::make_shared<const AudioClip>(std::move(clip).Value()), 1.0f, false);
    EXPECT_TRUE(device.IsPlaying(voice));

    // The driver writes in real time; wait (bounded) until the tone shows up in its output.
    int loudest = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The limit of 10000 is half the tone's peak of 20000, so silence cannot pass and some loss in
    // mixing does no harm. The deadline ends the loop if the tone never arrives.
    while (loudest < 10000 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Opened anew in each round, which reads everything written so far from the start.
        std::ifstream in(output, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Reads the output as little-endian 16-bit samples, so the bytes 20 4E give 0x4E20, or
        // 20000. The casts to unsigned char stop a low byte of 0x80 or more from filling the high
        // byte with ones. A single byte left at the end of a half-finished write is ignored.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
    }
    EXPECT_GE(loudest, 10000);
}

}  // namespace
}  // namespace engine
