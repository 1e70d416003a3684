#include "engine/storage/JsonWriter.h"

#include <array>
#include <cmath>
#include <cstdint>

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

}  // namespace

void JsonWriter::Key(std::string_view name) {
    Separate();
    Escaped(name);
    out_ += ':';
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
    Separate();
    Escaped(text);
}

void JsonWriter::Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::size_t start = out_.size();
    out_ += '"';
    std::size_t plainFrom = 0;  // plain bytes are copied in runs
    for (std::size_t at = 0; at < text.size(); ++at) {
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
