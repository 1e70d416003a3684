/*
 * Maps a language number to its name by position in a fixed table, so the order of the names is
 * the numbering: 10 is English, 40 ChineseSimplified. Inserting or moving a name shifts the
 * numbers of those after it.
 */
#include "engine/device/SystemLanguage.h"

#include <array>

namespace engine {

std::string_view SystemLanguageName(int language) {
    static constexpr std::array<std::string_view, 43> kNames = {
        "Afrikaans",
        "Arabic",
        "Basque",
        "Belarusian",
        "Bulgarian",
        "Catalan",
        "Chinese",
        "Czech",
        "Danish",
        "Dutch",
        "English",
        "Estonian",
        "Faroese",
        "Finnish",
        "French",
        "German",
        "Greek",
        "Hebrew",
        "Hungarian",
        "Icelandic",
        "Indonesian",
        "Italian",
        "Japanese",
        "Korean",
        "Latvian",
        "Lithuanian",
        "Norwegian",
        "Polish",
        "Portuguese",
        "Romanian",
        "Russian",
        "SerboCroatian",
        "Slovak",
        "Slovenian",
        "Spanish",
        "Swedish",
        "Thai",
        "Turkish",
        "Ukrainian",
        "Vietnamese",
        "ChineseSimplified",
        "ChineseTraditional",
        "Unknown",
    };
    // "Unknown" has to stay last: it is both entry 42 and the answer for numbers outside the
    // table, such as -1 or 43.
    if (language < 0 || language >= static_cast<int>(kNames.size())) return kNames.back();
    return kNames[static_cast<std::size_t>(language)];
}

}  // namespace engine
