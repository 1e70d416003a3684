#pragma once
// The save file's binary wrapper: a serialization stream (the MS-NRBF layout) whose root object is
// one string, the JSON text. Bytes: stream header (record 0x00, root id 1, header id -1, version
// 1.0), string record (0x06, object id 1, length as 7-bit groups in 1 to 5 bytes, UTF-8 text), end
// record (0x0B).
//
// The reader accepts exactly what the writer makes and nothing else: a damaged file must be refused
// as a whole, never half-read.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/storage/Result.h"

namespace Brisolo::Managers {

class SaveEnvelope {
public:
    static constexpr std::size_t HeaderBytes = 22;  // everything before the length prefix
    static constexpr std::size_t MaxLengthPrefixBytes = 5;

    // Room a buffer keeps before its text for Seal.
    static constexpr std::size_t ReservedBytes = HeaderBytes + MaxLengthPrefixBytes;

    // The file's bytes for `text` (at most 2^31 - 1 bytes, the stream's string limit).
    static std::string Wrap(std::string_view text);
    // The file's bytes for the text that follows ReservedBytes of room in `buffer`, made in place
    // (the envelope goes around the text without copying it); they are a view into `buffer`.
    static std::string_view Seal(std::string& buffer);
    // The text inside, or why the bytes are not a save envelope.
    static engine::Result<std::string> Unwrap(std::string_view bytes);
};

}  // namespace Brisolo::Managers
