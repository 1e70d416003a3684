#pragma once
// 16-bit PCM mono WAV encoding.
#include <string>
#include <vector>

namespace tools::sfx {

// The whole file: RIFF header, "fmt " and "data" chunks, little-endian samples clamped to [-1, 1].
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace tools::sfx
