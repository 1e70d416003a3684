#pragma once
// A decoded sound: interleaved 16-bit samples at their own rate, with the length the players and the
// game's sequences wait on.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Result.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // A RIFF/WAVE file in memory: PCM 8, 16, 24 or 32 bit or 32-bit float, any channel count up to 8.
    static Result<AudioClip> FromWav(std::string_view bytes, std::string name);
    static Result<AudioClip> LoadFile(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(FrameCount()) / sampleRate_); }
    const std::vector<std::int16_t>& Samples() const { return samples_; }

    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
