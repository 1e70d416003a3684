/*
 * Turns WAV bytes into signed 16-bit samples, whichever supported depth they were stored in.
 * FromWav walks the chunks, keeps the checked format and a view of the sample data, and converts
 * once the walk is over, so the two may come in either order. ReadFormat turns down the encodings
 * ToSample16 has no conversion for, so the conversion needs no error path.
 */
#include "engine/sound/AudioClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Builds the number byte by byte, so the machine's byte order does not matter: 44 AC 00 00 gives
// 44100. The caller must make sure that at + count stays within bytes.
std::uint32_t ReadLe(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

struct WavFormat {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int BytesPerSample() const { return bitsPerSample / 8; }
};

// Answers what is wrong, or nullopt when the format is accepted. The fields are filled before they
// are checked, so they count only after nullopt.
std::optional<std::string> ReadFormat(std::string_view chunk, WavFormat& format) {
    if (chunk.size() < 16) return "its format chunk is too short";
    format.code = static_cast<std::uint16_t>(ReadLe(chunk, 0, 2));
    format.channels = static_cast<int>(ReadLe(chunk, 2, 2));
    format.sampleRate = static_cast<int>(ReadLe(chunk, 4, 4));
    format.bitsPerSample = static_cast<int>(ReadLe(chunk, 14, 2));
    if (format.code == kFormatExtensible) {
        if (chunk.size() < 26) return "its extensible format chunk is too short";
        // The extensible form keeps the real format code in the first two bytes of its sub-format
        // GUID, at offset 24.
        format.code = static_cast<std::uint16_t>(ReadLe(chunk, 24, 2));
    }
    const bool pcm = format.code == kFormatPcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                                   format.bitsPerSample == 24 || format.bitsPerSample == 32);
    const bool floating = format.code == kFormatFloat && format.bitsPerSample == 32;
    if (!pcm && !floating) {
        return "it uses sample format " + std::to_string(format.code) + " with " +
               std::to_string(format.bitsPerSample) + " bits, which is not supported";
    }
    if (format.channels < 1 || format.channels > 8)
        return "it has " + std::to_string(format.channels) + " channels";
    // A stored rate too large for int turns negative in the cast and is caught by the lower bound.
    if (format.sampleRate < 1000 || format.sampleRate > 384000) {
        return "its sample rate " + std::to_string(format.sampleRate) + " is out of range";
    }
    return std::nullopt;
}

std::int16_t ToSample16(std::string_view data, std::size_t at, const WavFormat& format) {
    switch (format.bitsPerSample) {
        case 8:  // unsigned, centred on 128
            // Maps 0 to -32768, 128 to 0 and 255 to 32512.
            return static_cast<std::int16_t>((static_cast<int>(ReadLe(data, at, 1)) - 128) * 256);
        case 16:
            return static_cast<std::int16_t>(ReadLe(data, at, 2));
        case 24:
            // Skips the lowest byte and keeps the top 16 bits: 0x123456 becomes 0x1234.
            return static_cast<std::int16_t>(ReadLe(data, at + 1, 2));
        default: {
            const std::uint32_t raw = ReadLe(data, at, 4);
            if (format.code == kFormatPcm) return static_cast<std::int16_t>(raw >> 16);
            const float value = std::bit_cast<float>(raw);
            // Must come before the clamp, which would let a NaN through to lround.
            if (!std::isfinite(value)) return 0;
            return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(std::max(1, channels)),
      samples_(std::move(samples)) {
    // Drops a trailing partial frame: 7 stereo samples become 6. channels_ is at least 1, so the
    // remainder is defined.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

Result<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name) {
    auto fail = [&name](const std::string& why) {
        return Result<AudioClip>::Failure("The sound \"" + name + "\" cannot be read: " + why);
    };
    if (bytes.size() > kMaxFileBytes) return fail("the file is too large");
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return fail("it is not a RIFF/WAVE file");
    }
    std::optional<WavFormat> format;
    std::optional<std::string_view> data;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = ReadLe(bytes, at + 4, 4);
        at += 8;
        // Written as a subtraction because at is within bytes here, so it cannot wrap however
        // large the stored size is.
        if (size > bytes.size() - at)
            return fail("its \"" + std::string(id) + "\" chunk runs past the end of the file");
        const std::string_view chunk = bytes.substr(at, size);
        if (id == "fmt ") {
            WavFormat read;
            if (auto problem = ReadFormat(chunk, read)) return fail(*problem);
            format = read;
        } else if (id == "data") {
            data = chunk;
        }
        // A 5-byte chunk advances by 6. If the last chunk lacks its padding byte, at passes the
        // end and the loop condition stops the walk.
        at += size + (size & 1);  // chunks are padded to an even size
    }
    if (!format) return fail("it has no format chunk");
    if (!data) return fail("it has no data chunk");

    const std::size_t sampleBytes = static_cast<std::size_t>(format->BytesPerSample());
    // ReadFormat accepted only 8, 16, 24 or 32 bits, so the divisor is 1 to 4; bytes short of a
    // whole sample are left out.
    const std::size_t count = data->size() / sampleBytes;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = ToSample16(*data, i * sampleBytes, *format);
    return Result<AudioClip>::Success(
        AudioClip(std::move(name), format->sampleRate, format->channels, std::move(samples)));
}

Result<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    auto bytes = ReadFileBounded(file, kMaxFileBytes);
    if (!bytes) return Result<AudioClip>::Failure(bytes.Error());
    return FromWav(bytes.Value(), file.stem().string());
}

}  // namespace engine
