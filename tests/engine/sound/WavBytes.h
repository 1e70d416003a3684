#pragma once
// Builds small WAV files in memory for the sound tests.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

struct WavSpec {
    std::uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bits = 16;
    std::uint16_t extensibleFormat = 1;  // the sub-format of an extensible file
};

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A whole file whose data chunk holds `data` as given (already encoded samples).
inline std::string WavFile(const WavSpec& shape, const std::string& data) {
    std::string fmt;
    PutLe(fmt, shape.format, 2);
    PutLe(fmt, shape.channels, 2);
    PutLe(fmt, shape.sampleRate, 4);
    PutLe(fmt, shape.sampleRate * shape.channels * shape.bits / 8, 4);
    PutLe(fmt, shape.channels * shape.bits / 8, 2);
    PutLe(fmt, shape.bits, 2);
    if (shape.format == 0xFFFE) {
        PutLe(fmt, 22, 2);
        PutLe(fmt, shape.bits, 2);
        PutLe(fmt, 0, 4);
        PutLe(fmt, shape.extensibleFormat, 2);
        fmt += std::string(14, '\0');
    }
    std::string body = "WAVE";
    body += "fmt ";
    PutLe(body, static_cast<std::uint32_t>(fmt.size()), 4);
    body += fmt;
    body += "data";
    PutLe(body, static_cast<std::uint32_t>(data.size()), 4);
    body += data;
    if (data.size() % 2) body += '\0';
    std::string file = "RIFF";
    PutLe(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

inline std::string Pcm16(const std::vector<std::int16_t>& samples) {
    std::string out;
    for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

// A mono 16-bit clip of silence lasting `seconds` at 8 kHz.
inline std::string SilentWav(double seconds) {
    return WavFile({}, Pcm16(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000), 0)));
}

}  // namespace engine::test
