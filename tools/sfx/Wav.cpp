/*
 * Builds a WAV file in memory: a 44-byte header whose sizes are computed up front from the sample
 * count, then the samples, with every number going through Put.
 */
#include "tools/sfx/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tools::sfx {

namespace {

// Lowest byte first, whatever the host's byte order: 0x1234 in two bytes becomes 0x34, 0x12.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    Put(out, 36 + dataBytes, 4);
    out += "WAVE";
    out += "fmt ";
    Put(out, 16, 4);                                          // chunk size
    Put(out, 1, 2);                                           // PCM
    Put(out, 1, 2);                                           // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);      // frames per second
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    Put(out, 2, 2);                                           // bytes per frame
    Put(out, 16, 2);                                          // bits per sample
    out += "data";
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Scaling both signs by 32767 keeps the range symmetric: -1 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace tools::sfx
