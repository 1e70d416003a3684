/*
 * Turns the locale variables into one SystemLanguage, once, at construction. The constructor picks
 * the locale name by precedence, and FromLocaleName cuts it into language and region and looks the
 * language up in a table. Chinese is settled by region instead, before the table is searched.
 * ProcessEnvironment only gathers the variables; the choice between them stays in the constructor,
 * so a handed-in environment follows the same path.
 */
#include "engine/device/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// `code` has to be lower case, because it is compared with a language already lowered. Several
// codes may map to one language.
struct CodeLanguage {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes, with the older and the macro-language codes that locales still carry.
constexpr CodeLanguage kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"mo", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, and plain char may be signed, hence
    // the cast to unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Expects the region in lower case. "zh_TW" gives ChineseTraditional, "zh_SG" ChineseSimplified,
// and a bare "zh" plain Chinese. "mo" is a region here, unrelated to the language code "mo" in the
// table.
SystemLanguage Chinese(std::string_view region) {
    if (region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
    if (region == "tw" || region == "hk" || region == "mo") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

SystemLanguage FromLocaleName(std::string_view name) {
    // Codeset and modifier go first, so they can't end up in the region: "pt_BR.UTF-8" becomes
    // "pt_BR", then "pt" and "br", and the table gives Portuguese. Without a '.' or '@'
    // find_first_of answers npos and the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    const std::string language = Lower(name.substr(0, separator));
    const std::string region = separator == std::string_view::npos ? "" : Lower(name.substr(separator + 1));
    if (language == "zh") return Chinese(region);
    for (const CodeLanguage& entry : kCodes) {
        if (entry.code == language) return entry.language;
    }
    return SystemLanguage::Unknown;  // "C", "POSIX" and languages the numbering lacks
}

}  // namespace

DeviceLanguage::DeviceLanguage(Environment environment) {
    // The order is the precedence. An empty value counts as unset, so the search goes on to the
    // next variable.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto it = environment.find(variable);
        if (it != environment.end() && !it->second.empty()) {
            localeName_ = it->second;
            break;
        }
    }
    language_ = FromLocaleName(localeName_);
}

DeviceLanguage::Environment DeviceLanguage::ProcessEnvironment() {
    Environment environment;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // getenv answers null for an unset variable, and a std::string can't be assigned from
        // null; such a variable is left out of the map.
        if (const char* value = std::getenv(variable)) environment[variable] = value;
    }
    return environment;
}

}  // namespace engine
