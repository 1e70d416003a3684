#pragma once
// Gathers the text labels of a layout document: for every element with a given name, inactive ones
// included, in document order, the first text label on it or on its active descendants. An element
// without one still gets its (empty) entry, so the list lines up with the elements found.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace tools {

struct TextLabel {
    std::string path;  // element names from the root, joined by "/"
    std::string text;
    std::string key;  // the localization key on the label's element, "" when none
};

std::vector<std::optional<TextLabel>> FindTextLabels(const engine::Json& layout, std::string_view objectsIn);

}  // namespace tools
