#pragma once
// Reading an authored record from JSON without ever crashing: a malformed record is a failed result
// and a logged error naming the member that spoils it, and the caller goes on without the record.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace Brisolo {

template <class T>
engine::Result<std::shared_ptr<T>> LoadRecord(const engine::Json& json, std::string_view what) {
    std::string error;
    if (!json.is_object()) {
        error = fmt::format("{} is not a JSON object", what);
    } else {
        auto whole = engine::ReadRecord<T>(json);
        if (whole)
            return engine::Result<std::shared_ptr<T>>::Success(std::make_shared<T>(std::move(whole).Value()));
        error = fmt::format("{} is malformed: {}", what, whole.Error());
        // Tell the author where to look: the first top-level member that fails on its own.
        for (const auto& [name, value] : json.items()) {
            engine::Json single = engine::Json::object();
            single[name] = value;
            auto part = engine::ReadRecord<T>(single);
            if (!part) {
                error = fmt::format("{} is malformed in member \"{}\": {}", what, name, part.Error());
                break;
            }
        }
    }
    engine::Log::Error("{}", error);
    return engine::Result<std::shared_ptr<T>>::Failure(std::move(error));
}

}  // namespace Brisolo
