/*
 * Writes and reads the byte wrapper around the saved text. Wrap places the text after the reserved
 * room and calls Seal, which fits the header and length prefix in front of it and appends the end
 * byte. Unwrap walks the same layout forwards and returns a copy of the text or the first failure.
 * It checks sizes before it reads the bytes they cover.
 */
#include "game/frame/save/SaveEnvelope.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "engine/storage/Utf8.h"

namespace Brisolo::Managers {
namespace {

constexpr std::uint8_t kMessageEnd = 0x0B;

// Stream header (record 0x00, root id 1, header id -1, version 1.0), then the string record (0x06)
// with object id 1.
constexpr std::string_view kHeader(
    "\x00"
    "\x01\x00\x00\x00"
    "\xFF\xFF\xFF\xFF"
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x06"
    "\x01\x00\x00\x00",
    SaveEnvelope::HeaderBytes);

std::uint8_t Byte(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

// Offset of the first byte that is not well-formed UTF-8 (overlong forms, surrogates and code points
// past U+10FFFF included), or npos.
std::size_t FirstInvalidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::uint8_t lead = Byte(text, at);
        if (lead < 0x80) {
            ++at;
            // Runs of ASCII, almost all of a save, are passed eight bytes at a time.
            while (at + sizeof(std::uint64_t) <= text.size()) {
                std::uint64_t word;
                // Copied rather than cast, because the address need not be aligned for a 64-bit
                // read.
                std::memcpy(&word, text.data() + at, sizeof word);
                // A top bit set in one of the eight bytes means a non-ASCII character; the outer
                // loop then goes on singly to reach it.
                if ((word & 0x8080808080808080ull) != 0) break;
                at += sizeof word;
            }
            continue;
        }
        const std::size_t length = engine::Utf8SequenceLength(text.substr(at));
        if (length == 0) return at;
        at += length;
    }
    return std::string_view::npos;
}

}  // namespace

std::string SaveEnvelope::Wrap(std::string_view text) {
    std::string buffer;
    // The extra byte is for the end record, so Seal can append it without reallocating.
    buffer.reserve(ReservedBytes + text.size() + 1);
    buffer.resize(ReservedBytes);
    buffer.append(text);
    return std::string(Seal(buffer));
}

std::string_view SaveEnvelope::Seal(std::string& buffer) {
    char prefix[MaxLengthPrefixBytes];
    std::size_t prefixBytes = 0;
    // The buffer must already hold the reserved room, or this subtraction wraps around.
    auto length = static_cast<std::uint32_t>(buffer.size() - ReservedBytes);
    do {
        // Low seven bits go first, and the top bit says that more follow: 300 becomes 0xAC (44 +
        // 128), then 0x02. An empty text still gets one zero byte.
        std::uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        prefix[prefixBytes++] = static_cast<char>(group);
    } while (length != 0);
    // The prefix must end where the text begins, so a shorter one starts later: with two bytes,
    // start is 3, the header fills 3 to 24, the prefix 25 and 26, and the text begins at 27.
    const std::size_t start = MaxLengthPrefixBytes - prefixBytes;
    buffer.replace(start, HeaderBytes, kHeader);
    buffer.replace(start + HeaderBytes, prefixBytes, prefix, prefixBytes);
    buffer.push_back(static_cast<char>(kMessageEnd));
    // Leaves out the unused bytes in front; the view holds only until the buffer is changed or
    // destroyed.
    return std::string_view(buffer).substr(start);
}

engine::Result<std::string> SaveEnvelope::Unwrap(std::string_view bytes) {
    using Read = engine::Result<std::string>;
    // The smallest file wraps an empty text: the header, one length byte and the end byte, 24 in
    // all.
    if (bytes.size() < HeaderBytes + 2)
        return Read::Failure(fmt::format("truncated: {} bytes is shorter than any save file", bytes.size()));
    for (std::size_t at = 0; at < HeaderBytes; ++at)
        if (bytes[at] != kHeader[at])
            return Read::Failure(
                fmt::format("not a save file: unexpected byte 0x{:02X} at offset {}", Byte(bytes, at), at));

    std::uint32_t length = 0;
    std::size_t at = HeaderBytes;
    for (std::size_t group = 0;; ++group) {
        if (at == bytes.size()) return Read::Failure("truncated inside the length prefix");
        const std::uint8_t byte = Byte(bytes, at++);
        const bool more = (byte & 0x80) != 0;
        if (group == MaxLengthPrefixBytes - 1) {
            if (more)
                return Read::Failure(fmt::format("length prefix longer than {} bytes", MaxLengthPrefixBytes));
            // Four groups fill 28 bits, so the fifth may add only three, which caps the length at
            // 2^31 - 1.
            if (byte > 0x07) return Read::Failure("length prefix beyond the 32-bit string limit");
        }
        length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        if (!more) {
            // A writer never pads the prefix with empty groups.
            if (byte == 0 && group > 0) return Read::Failure("length prefix is not in its shortest form");
            break;
        }
    }

    const std::size_t remaining = bytes.size() - at;
    if (length > remaining)
        return Read::Failure(
            fmt::format("length {} runs past the end of the file ({} bytes left)", length, remaining));
    // The first test guards the second: with nothing left after the text, the end byte would be
    // read past the data.
    if (length == remaining || Byte(bytes, at + length) != kMessageEnd)
        return Read::Failure("missing end record after the text");
    if (remaining > std::size_t{length} + 1)
        return Read::Failure(fmt::format("{} trailing bytes after the end record", remaining - length - 1));

    const std::string_view text = bytes.substr(at, length);
    if (const std::size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos)
        return Read::Failure(fmt::format("invalid UTF-8 in the text at byte {}", bad));
    return Read::Success(std::string(text));
}

}  // namespace Brisolo::Managers
