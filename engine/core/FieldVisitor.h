/*
 * Turns a typed field into one call of a virtual `Visit`. `Field` picks the overload at compile
 * time and wraps reference lists and JSON-borne values in adapters that point at the caller's
 * variable, so a visitor reads or writes the field in place. The adapters live on the stack of
 * `Field`, so a visitor has to finish with them before `Visit` returns. Enumerations with a names
 * table go through `NamedEnumField`; a type no earlier branch takes falls back to the
 * `json_detail` conversions.
 */
#pragma once
// One visitor per component type's fields serves scene loading, instantiation copies, reference
// listing, the input script's `click TYPE.FIELD` and the binding tests.
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

// A list of references of one element type, seen without its type.
class RefListBase {
public:
    virtual ~RefListBase() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    // The reference points into the list's storage, so a `Resize` that reallocates leaves it
    // dangling; call `At` again afterwards.
    virtual RefBase& At(std::size_t index) = 0;
};

template <class T>
class RefListAdapter final : public RefListBase {
public:
    explicit RefListAdapter(std::vector<Ref<T>>& list) : list_(list) {}
    std::size_t Size() const override { return list_.size(); }
    void Resize(std::size_t size) override { list_.resize(size); }
    RefBase& At(std::size_t index) override { return list_[index]; }

private:
    // Borrowed, not copied: resizing or assigning through the adapter changes the component's own
    // vector, which must outlive the adapter.
    std::vector<Ref<T>>& list_;
};

// Any other field (records, enumerations, lists of values) travels as JSON.
struct JsonField {
    std::function<Json()> read;
    std::function<void(const Json&)> write;
};

// An enumeration with a names table (EnumNames.h), found beside it by argument-dependent lookup.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumNamesOf(value) } -> std::same_as<const EnumNames<E>&>;
};

// Both lambdas capture `value` and `names` by reference, so the variable and the table must
// outlive the returned field.
template <class E>
JsonField NamedEnumField(E& value, const EnumNames<E>& names) {
    return {[&value, &names] {
                // The first match wins: if two names share a value, the earlier one is written,
                // while either is accepted on reading.
                for (const auto& [entry, text] : names) {
                    if (entry == value) return Json(std::string(text));
                }
                // A value with no entry in the table is still written, as its number.
                return Json(static_cast<int>(value));
            },
            [&value, &names](const Json& json) {
                for (const auto& [entry, text] : names) {
                    if ((json.is_string() && json.get<std::string>() == text) ||
                        (json.is_number_integer() && json.get<int>() == static_cast<int>(entry))) {
                        value = entry;
                        return;
                    }
                }
                // Reached when neither a name nor a number matched. `value` is still untouched
                // here, and the message lists the accepted names.
                std::string known;
                for (const auto& [entry, text] : names)
                    known += (known.empty() ? "" : ", ") + std::string(text);
                throw std::invalid_argument("is not one of " + known);
            }};
}

template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, std::int64_t& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, double& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vec2& value) = 0;
    virtual void Visit(std::string_view name, Vec3& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, RefBase& value) = 0;
    virtual void Visit(std::string_view name, RefListBase& value) = 0;
    virtual void Visit(std::string_view name, JsonField& value) = 0;

    // The order of branches matters: the JSON fallback takes anything, so it comes last. An
    // enumeration is never the same type as int, so one without a names table ends there too.
    template <class T>
    void Field(std::string_view name, T& value) {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            Visit(name, static_cast<RefBase&>(value));
        } else if constexpr (IsRefList<T>::value) {
            using Element = typename T::value_type;
            // The vector's element type is `Ref<X>`, while the adapter is parameterised on `X`,
            // which `RefTarget` extracts.
            RefListAdapter<typename RefTarget<Element>::type> adapter(value);
            Visit(name, static_cast<RefListBase&>(adapter));
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                             std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                             std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                             std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
            Visit(name, value);
        } else if constexpr (NamedEnum<T>) {
            JsonField field = NamedEnumField(value, EnumNamesOf(value));
            Visit(name, field);
        } else {
            JsonField field{[&value] { return json_detail::ToJson(value); },
                            [&value](const Json& json) { json_detail::FromJson(json, value); }};
            Visit(name, field);
        }
    }

private:
    template <class R>
    struct RefTarget;
    template <class T>
    struct RefTarget<Ref<T>> {
        using type = T;
    };
};

}  // namespace engine
