/*
 * Rewrites the separators of an already formatted number to suit a language. The engine first
 * produces the English form, then Format swaps commas and points if the format is a standard one
 * and the language differs. The current language is kept in the engine's statics, and the shorter
 * Format overload reads it on each call.
 */
#include "game/frame/NumberStyle.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/device/SystemLanguage.h"

namespace Brisolo::NumberStyle {
namespace {

constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

struct LanguageSlot {
    int language = static_cast<int>(engine::SystemLanguage::English);
};

// Accepts N, F or D in either case, followed by nothing but digits: "N2" and "d" pass, while
// "0.##" and an empty format do not. The casts to unsigned char are needed because the character
// functions are undefined for negative values.
bool IsStandardFormat(std::string_view format) {
    if (format.empty()) return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
    if (letter != 'N' && letter != 'F' && letter != 'D') return false;
    for (char c : format.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

Separators For(int language) {
    switch (static_cast<engine::SystemLanguage>(language)) {
        case engine::SystemLanguage::Portuguese:
        case engine::SystemLanguage::Spanish:
            return {".", ","};
        case engine::SystemLanguage::French:
            return {kNarrowNoBreakSpace, ","};
        default:
            return {",", "."};
    }
}

std::string Format(const engine::FormatArg& value, std::string_view format, int language) {
    std::string invariant = engine::FormatNumber(value, format);
    const Separators separators = For(language);
    if (!IsStandardFormat(format) || (separators.group == "," && separators.decimal == ".")) return invariant;
    std::string out;
    // The French group separator takes three bytes in UTF-8 where the comma took one, so 8 spare
    // bytes cover four groups without growing the string.
    out.reserve(invariant.size() + 8);
    // One pass into a new string keeps the two swaps apart: "1,850.5" becomes "1.850,5", whereas
    // replacing commas and then points in place would also change the points just written.
    for (char c : invariant) {
        if (c == ',') {
            out += separators.group;
        } else if (c == '.') {
            out += separators.decimal;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Format(const engine::FormatArg& value, std::string_view format) {
    return Format(value, format, Language());
}

void SetLanguage(int language) {
    engine::Engine::Current().GetStatics().Get<LanguageSlot>().language = language;
}

// Can be called without a current engine and then answers English, while SetLanguage needs one to
// store its value in.
int Language() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->GetStatics().Get<LanguageSlot>().language
                  : static_cast<int>(engine::SystemLanguage::English);
}

}  // namespace Brisolo::NumberStyle
