/*
 * Builds the text map from JSON and rewrites single strings for display, keeping no state between
 * calls. Parsing is all or nothing: the first bad member ends it with a failure and the
 * half-filled map is dropped. The adjusters take their text by value and hand back the changed
 * copy. PlaceholderPattern yields a literal string of the kind ReplaceAll searches for, not a
 * regular expression.
 */
#include "game/localization/LocalizationText.h"

#include <cctype>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::LocalizationSystem {
namespace {

// The cast matters here and below: a UTF-8 byte can be a negative char, which the cctype functions
// do not accept.
bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Only `text` is lowered, so `prefix` must already be lower case. `at` must not lie past the end,
// or the unsigned subtraction wraps.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
    }
    return true;
}

// Six or eight hex digits and then the end of the value: a colour that only lacks its '#'.
bool IsBareHexColour(std::string_view text, std::size_t at) {
    std::size_t digits = 0;
    while (at + digits < text.size() && IsHex(text[at + digits])) ++digits;
    // "E8553D>" counts six digits and passes; "red" and "#E8553D" count none, and "E8553Dx" fails
    // below because a word goes on.
    if (digits != 6 && digits != 8) return false;
    return at + digits == text.size() || !IsWordChar(text[at + digits]);
}

}  // namespace

engine::Result<TextTable> LocalizationText::ParseTable(std::string_view json) {
    engine::ParseOptions options;
    options.rejectDuplicateKeys = true;
    engine::Result<engine::Json> parsed = engine::ParseJson(json, options);
    if (!parsed) return engine::Result<TextTable>::Failure(parsed.Error());
    const engine::Json& document = parsed.Value();
    if (!document.is_object())
        return engine::Result<TextTable>::Failure("a text table must be one JSON object");
    TextTable table;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            return engine::Result<TextTable>::Failure("the value of \"" + key + "\" is not a text");
        }
        table.emplace(key, value.get<std::string>());
    }
    return engine::Result<TextTable>::Success(std::move(table));
}

std::string LocalizationText::AdjustTableText(std::string text) {
    static constexpr std::string_view kColour = "color=";
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            out += " \n";
            ++i;
            continue;
        }
        if (StartsWithNoCase(text, i, kColour)) {
            std::size_t value = i + kColour.size();
            // An opening quote is copied with the tag, so the '#' lands inside it: color="E8553D"
            // becomes color="#E8553D".
            if (value < text.size() && (text[value] == '"' || text[value] == '\'')) ++value;
            out.append(text, i, value - i);
            if (IsBareHexColour(text, value)) out += '#';
            i = value;
            continue;
        }
        out += text[i++];
    }
    return out;
}

std::string LocalizationText::AdjustLabelText(std::string text) {
    return ReplaceAll(std::move(text), "\xE2\x9A\xAA", " ");
}

// The closed form has to be tried first: "%{name}" is also found inside "%{name}%", and replacing
// that would leave a stray percent sign.
std::string LocalizationText::PlaceholderPattern(std::string_view text, std::string_view name) {
    const std::string framed = "%{" + std::string(name) + "}%";
    if (text.find(framed) != std::string_view::npos) return framed;
    const std::string opened = "%{" + std::string(name) + "}";
    if (text.find(opened) != std::string_view::npos) return opened;
    return std::string(name);
}

std::string LocalizationText::ReplaceAll(std::string text, std::string_view pattern, std::string_view value) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (pattern.empty()) return text;
    // The search resumes behind the inserted value, so a value that contains the pattern is not
    // replaced again.
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + value.size())) {
        text.replace(at, pattern.size(), value);
    }
    return text;
}

}  // namespace Brisolo::LocalizationSystem
