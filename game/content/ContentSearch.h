#pragma once
// The scans every content query is built from: front to back in content order, no index or cache.
// Answers are copies; a miss answers the empty record of the type.
#include <vector>

namespace Brisolo::Models::detail {

template <class T, class Matches>
T LastMatch(const std::vector<T>& list, Matches matches) {
    const T* found = nullptr;
    for (const T& item : list)
        if (matches(item)) found = &item;
    return found ? *found : T{};
}

template <class T, class Matches>
T FirstMatch(const std::vector<T>& list, Matches matches) {
    for (const T& item : list)
        if (matches(item)) return item;
    return T{};
}

template <class T, class Matches>
std::vector<T> AllMatches(const std::vector<T>& list, Matches matches) {
    std::vector<T> found;
    for (const T& item : list)
        if (matches(item)) found.push_back(item);
    return found;
}

}  // namespace Brisolo::Models::detail
