#pragma once
// An index the content does not hold (a level beyond the seasons, an upgrade level beyond maxLevel, a
// plate beyond plateImage) is reported to the caller; it is never read and never replaced by a default.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Brisolo::Models {

class ContentIndexOutOfRange : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Entry `index` of a content list; `what` names the list in the error.
template <class T>
const T& ContentAt(const std::vector<T>& list, std::int64_t index, std::string_view what) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size()))
        throw ContentIndexOutOfRange(
            fmt::format("{} index {} is outside the {} entries of the content", what, index, list.size()));
    return list[static_cast<std::size_t>(index)];
}

}  // namespace Brisolo::Models
