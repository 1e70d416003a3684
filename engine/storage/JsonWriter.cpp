#include "engine/storage/JsonWriter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// What each byte needs in a JSON string: 0 nothing, 1 an escape, 2 the library's writer (beyond ASCII).
constexpr auto kByteClass = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 0x20; ++c) classes[c] = 1;
    classes['"'] = 1;
    classes['\\'] = 1;
    for (int c = 0x80; c < 0x100; ++c) classes[c] = 2;
    return classes;
}();

// Whether any of eight bytes needs more than a copy: below 0x20, '"', '\\' or beyond ASCII.
bool NeedsWork(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    return ((word | ((word - 0x2020202020202020ull) & ~word)) & kHighs) != 0 ||
           hasZero(word ^ (kOnes * '"')) != 0 || hasZero(word ^ (kOnes * '\\')) != 0;
}

// How many leading bytes of `text` are copied as they are; nearly all of a save's texts are plain
// throughout, so they are passed over eight bytes at a time.
std::size_t PlainPrefix(std::string_view text) {
    std::size_t at = 0;
    while (at + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (NeedsWork(word)) break;
        at += sizeof word;
    }
    while (at < text.size() && kByteClass[static_cast<unsigned char>(text[at])] == 0) ++at;
    return at;
}

// A plain text in quotes with an optional byte on either side, in one append.
void PutQuoted(std::string& out, char before, std::string_view text, char after) {
    const std::size_t start = out.size();
    out.resize(start + text.size() + 2 + (before != '\0') + (after != '\0'));
    char* at = out.data() + start;
    if (before != '\0') *at++ = before;
    *at++ = '"';
    std::memcpy(at, text.data(), text.size());
    at += text.size();
    *at++ = '"';
    if (after != '\0') *at = after;
}

}  // namespace

void JsonWriter::Key(std::string_view name) {
    if (PlainPrefix(name) == name.size()) {
        PutQuoted(out_, needComma_ ? ',' : '\0', name, ':');
    } else {
        Separate();
        Escaped(name);
        out_ += ':';
    }
    needComma_ = false;
}

void JsonWriter::Null() {
    Separate();
    out_ += "null";
}

void JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    char buffer[24];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    Separate();
    char buffer[24];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::Double(double value) {
    Separate();
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    char buffer[64];
    out_.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value));
}

void JsonWriter::String(std::string_view text) {
    if (PlainPrefix(text) == text.size()) {
        PutQuoted(out_, needComma_ ? ',' : '\0', text, '\0');
        needComma_ = true;
        return;
    }
    Separate();
    Escaped(text);
}

void JsonWriter::Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::size_t start = out_.size();
    out_ += '"';
    std::size_t plainFrom = 0;  // plain bytes are copied in runs
    for (std::size_t at = PlainPrefix(text); at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (kByteClass[c] == 0) continue;
        if (kByteClass[c] == 2) {
            // Text beyond ASCII goes through the library's own writer, which also mends invalid UTF-8
            // the way DumpJson does.
            out_.resize(start);
            out_ += nlohmann::ordered_json(text).dump(-1, ' ', false,
                                                      nlohmann::ordered_json::error_handler_t::replace);
            return;
        }
        out_.append(text.data() + plainFrom, at - plainFrom);
        plainFrom = at + 1;
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                out_ += "\\u00";
                out_ += kHex[c >> 4];
                out_ += kHex[c & 0xF];
        }
    }
    out_.append(text.data() + plainFrom, text.size() - plainFrom);
    out_ += '"';
}

}  // namespace engine
