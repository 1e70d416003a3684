#pragma once
// The one way authored records (tuning, catalogue and configuration documents) are read. A record
// that cannot be read is a failed result whose text names the asset and, when the JSON is there but
// wrong, the first top-level member that spoils it; that text is logged here, once, and the caller
// only picks its fallback (usually its defaults).
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Result.h"

namespace Brisolo {

namespace authored_record_detail {

template <class T>
std::string Fault(const engine::Json& json, std::string_view what, const std::string& wholeError) {
    // Tell the author where to look: the first top-level member that fails on its own.
    for (const auto& [name, value] : json.items()) {
        engine::Json single = engine::Json::object();
        single[name] = value;
        auto part = engine::ReadRecord<T>(single);
        if (!part) return fmt::format("{} is malformed in member \"{}\": {}", what, name, part.Error());
    }
    return fmt::format("{} is malformed: {}", what, wholeError);
}

template <class T>
engine::Result<T> Failed(std::string error) {
    engine::Log::Error("{}", error);
    return engine::Result<T>::Failure(std::move(error));
}

}  // namespace authored_record_detail

// The record `what` from its JSON.
template <class T>
engine::Result<T> ReadAuthoredRecord(const engine::Json& json, std::string_view what) {
    if (!json.is_object())
        return authored_record_detail::Failed<T>(fmt::format("{} is not a JSON object", what));
    auto whole = engine::ReadRecord<T>(json);
    if (whole) return whole;
    return authored_record_detail::Failed<T>(authored_record_detail::Fault<T>(json, what, whole.Error()));
}

// The record of the authored asset `key`, read synchronously through the document source: managers
// read these small documents once when they wake.
template <class T>
engine::Result<T> LoadAuthoredRecord(std::string_view key) {
    engine::DocumentSource* documents = engine::Engine::Current().Service<engine::DocumentSource>();
    std::string error = "no document source";
    std::shared_ptr<const engine::Json> json = documents ? documents->LoadDocument(key, error) : nullptr;
    if (!json)
        return authored_record_detail::Failed<T>(
            fmt::format("Authored asset \"{}\" could not be read: {}", key, error));
    return ReadAuthoredRecord<T>(*json, fmt::format("Authored asset \"{}\"", key));
}

}  // namespace Brisolo
