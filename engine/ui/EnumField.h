/*
 * Wraps an enumeration in a JSON field with a getter and a setter that both search a table of
 * names from the front, then hands it to the visitor.
 */
#pragma once
// Enumerations in layout files by name ("MiddleCenter"), with their numbers also accepted.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

template <class E>
using EnumNames = std::vector<std::pair<E, std::string_view>>;

template <class E>
void VisitEnum(FieldVisitor& visitor, std::string_view name, E& value, const EnumNames<E>& names) {
    // Both functions hold references to the value and the table, so the field must not be kept
    // beyond this call.
    JsonField field{[&value, &names] {
                        for (const auto& [entry, text] : names) {
                            if (entry == value) return Json(std::string(text));
                        }
                        // A value without a name in the table is written as its number.
                        return Json(static_cast<int>(value));
                    },
                    [&value, &names](const Json& json) {
                        for (const auto& [entry, text] : names) {
                            // A number is accepted only when it equals a listed entry's value, and
                            // a name must match exactly, letter case included.
                            if ((json.is_string() && json.get<std::string>() == text) ||
                                (json.is_number_integer() && json.get<int>() == static_cast<int>(entry))) {
                                value = entry;
                                return;
                            }
                        }
                        std::string known;
                        for (const auto& [entry, text] : names)
                            known += (known.empty() ? "" : ", ") + std::string(text);
                        // Thrown before anything is assigned, so a bad entry leaves the value as
                        // it was.
                        throw std::invalid_argument("is not one of " + known);
                    }};
    visitor.Visit(name, field);
}

}  // namespace engine
