#pragma once
// Shared records of the content (single objects that may be absent) are held by std::shared_ptr. In a
// file an absent one is null or missing; a written one that is absent is written as its defaults, like
// every other absent nested record.
#include <memory>

#include <nlohmann/json.hpp>

namespace nlohmann {

template <class T>
struct adl_serializer<std::shared_ptr<T>, void> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const std::shared_ptr<T>& value) {
        json = value ? BasicJson(*value) : BasicJson(T{});
    }

    template <class BasicJson>
    static void from_json(const BasicJson& json, std::shared_ptr<T>& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        auto record = std::make_shared<T>();
        json.get_to(*record);
        value = std::move(record);
    }
};

}  // namespace nlohmann
