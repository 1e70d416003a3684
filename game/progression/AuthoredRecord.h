#pragma once
// Authored settings assets (tuning and catalogue records) are small JSON documents that managers
// read once when they wake, so they are read synchronously through the document source rather than
// streamed. A missing or malformed asset is logged and answers nothing; the caller keeps its defaults.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace Brisolo {

template <class T>
std::optional<T> LoadAuthoredRecord(std::string_view key) {
    engine::DocumentSource* documents = engine::Engine::Current().Service<engine::DocumentSource>();
    std::string error = "no document source";
    std::shared_ptr<const engine::Json> json = documents ? documents->LoadDocument(key, error) : nullptr;
    if (!json) {
        engine::Log::Error("Authored asset \"{}\" could not be read: {}", key, error);
        return std::nullopt;
    }
    auto record = engine::ReadRecord<T>(*json);
    if (!record) {
        engine::Log::Error("Authored asset \"{}\" is malformed: {}", key, record.Error());
        return std::nullopt;
    }
    return std::move(record).Value();
}

}  // namespace Brisolo
