#pragma once
// The text rules of the localization system: reading a language's table, the adjustments a fetched
// text gets before it is shown, and named placeholders ("%{name}%", "%{name}" or the bare name).
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/storage/Result.h"

namespace Brisolo::LocalizationSystem {

using TextTable = std::unordered_map<std::string, std::string>;

class LocalizationText {
public:
    // A table is one JSON object whose members are all texts; escapes are decoded as JSON decodes them.
    // A duplicate key, a member that is not a text or anything but an object fails the whole table.
    static engine::Result<TextTable> ParseTable(std::string_view json);

    // What GetTextByKey shows: a colour tag written without its '#' ("<color=E8553D>") gets one, while
    // "#RRGGBB" and named colours are left as they are; every line break gets a blank before it.
    static std::string AdjustTableText(std::string text);
    // What a label shows of it: the medium white circle (U+26AA) stands for a blank.
    static std::string AdjustLabelText(std::string text);

    // The form `name` takes in `text`: "%{name}%", else "%{name}", else the bare name.
    static std::string PlaceholderPattern(std::string_view text, std::string_view name);
    // Every occurrence of a non-empty `pattern` replaced by `value`.
    static std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view value);
};

}  // namespace Brisolo::LocalizationSystem
