/*
 * Converts between date-times, file-time counts and the saved JSON text, with SaveClock doing the
 * time conversion in both directions. Writing dumps a one-field record; reading parses the text,
 * reads the record and converts its count back.
 */
#include "game/frame/save/JsonDateTime.h"

#include "engine/core/Log.h"
#include "game/frame/save/SaveClock.h"

namespace Brisolo::Managers {

JsonDateTime::JsonDateTime(engine::DateTime time) : value(SaveClock().ToFileTime(time)) {}

JsonDateTime::operator engine::DateTime() const {
    return SaveClock().FromFileTime(value);
}

std::string JsonDateTime::ToText(engine::DateTime time) {
    return engine::DumpJson(engine::Json(JsonDateTime(time)));
}

std::optional<engine::DateTime> JsonDateTime::FromText(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    // The expected text is one small flat object, so tight limits turn away larger or deeper input
    // early.
    auto json = engine::ParseJson(*text, {.maxDepth = 2, .maxBytes = 256});
    if (!json) {
        engine::Log::Warning("Saved date \"{}\" cannot be read: {}", *text, json.Error());
        return std::nullopt;
    }
    auto record = engine::ReadRecord<JsonDateTime>(json.Value());
    if (!record) {
        engine::Log::Warning("Saved date \"{}\" cannot be read: {}", *text, record.Error());
        return std::nullopt;
    }
    return static_cast<engine::DateTime>(record.Value());
}

}  // namespace Brisolo::Managers
