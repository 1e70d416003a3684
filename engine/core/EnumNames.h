#pragma once
// The names an enumeration's values go by in scene and layout files ("MiddleCenter"). An enumeration
// whose fields are written by name declares its table beside it, where every user sees it:
//   const EnumNames<TextAnchor>& EnumNamesOf(TextAnchor);
// and `FieldVisitor::Field` then reads and writes it by name (its numbers are accepted too).
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
using EnumNames = std::vector<std::pair<E, std::string_view>>;

}  // namespace engine
