#pragma once
// A saved date: the instant as a Windows file-time count (100-ns intervals since 1601-01-01 UTC), so
// a profile moved to another time zone keeps its instants and shows them in the new local time.
// Saved records hold it as the JSON text {"value":<count>} inside a string member.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/JsonRecord.h"

namespace Brisolo::Managers {

struct JsonDateTime {
    std::int64_t value = 0;

    JsonDateTime() = default;
    // Implicit, like the other date conversions of the records: a local (or unspecified) date-time is
    // read in the clock's zone, a UTC one as it is.
    JsonDateTime(engine::DateTime time);
    // The local date-time of the stored instant.
    operator engine::DateTime() const;

    // The text a record keeps for `time`.
    static std::string ToText(engine::DateTime time);
    // The date in a saved text; none when the text is absent or empty, or cannot be read (logged).
    static std::optional<engine::DateTime> FromText(const std::optional<std::string>& text);
};
ENGINE_JSON_RECORD(JsonDateTime, value)

}  // namespace Brisolo::Managers
