#include "engine/storage/JsonWriter.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Text beyond ASCII goes through the library's own writer, which also mends invalid UTF-8 the way
// DumpJson does.
bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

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
    if (!IsAscii(text)) {
        out_ += nlohmann::ordered_json(text).dump(-1, ' ', false,
                                                  nlohmann::ordered_json::error_handler_t::replace);
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (char c : text) {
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
                if (static_cast<unsigned char>(c) < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[c >> 4];
                    out_ += kHex[c & 0xF];
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

}  // namespace engine
