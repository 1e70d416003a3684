#pragma once
// Texts of the authored content may be absent, and absent is not the same as empty: an absent text
// equals only an absent text. Keys are compared exactly, case-sensitively, without trimming.
#include <optional>
#include <string>

namespace Brisolo::Models {

using Text = std::optional<std::string>;

// An optional key or sound id that is absent, empty or "0" names nothing.
inline bool NamesSomething(const Text& key) {
    return key && !key->empty() && *key != "0";
}

inline bool IsPresentAndNotEmpty(const Text& text) {
    return text && !text->empty();
}

}  // namespace Brisolo::Models
