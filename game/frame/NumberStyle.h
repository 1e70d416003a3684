#pragma once
// Numbers on labels as the player's language writes them: "1,850.5" in English, "1.850,5" in
// Portuguese and Spanish, "1 850,5" in French (a narrow no-break space, so a number never wraps).
// The localization manager sets the language when its text table loads; English until then. One
// per engine.
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace Brisolo::NumberStyle {

struct Separators {
    std::string_view group;
    std::string_view decimal;
};

// By engine::SystemLanguage number; English's for a language without its own rule.
Separators For(int language);

// engine::FormatNumber with the language's separators for the standard formats (N, F, D); a custom
// format ("0.##") keeps its separators as written, since it may hold literal ones.
std::string Format(const engine::FormatArg& value, std::string_view format, int language);
// The same in the current language.
std::string Format(const engine::FormatArg& value, std::string_view format);

void SetLanguage(int language);
int Language();

}  // namespace Brisolo::NumberStyle
