#pragma once
// Looks through a component's fields for a single reference field of a given name (the input
// script's `click TYPE.FIELD`).
#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"

namespace engine {

class ReferenceFieldFinder final : public FieldVisitor {
public:
    enum class Outcome {
        Missing,       // no field of that name
        Reference,     // found; Target() is what it points at (null when empty or destroyed)
        List,          // a list of references, not one
        NotReference,  // a value field
    };

    explicit ReferenceFieldFinder(std::string_view name) : name_(name) {}

    Outcome GetOutcome() const { return outcome_; }
    Object* Target() const { return target_; }

    void Visit(std::string_view name, bool&) override { Value(name); }
    void Visit(std::string_view name, int&) override { Value(name); }
    void Visit(std::string_view name, std::int64_t&) override { Value(name); }
    void Visit(std::string_view name, float&) override { Value(name); }
    void Visit(std::string_view name, double&) override { Value(name); }
    void Visit(std::string_view name, std::string&) override { Value(name); }
    void Visit(std::string_view name, Vec2&) override { Value(name); }
    void Visit(std::string_view name, Vec3&) override { Value(name); }
    void Visit(std::string_view name, Color&) override { Value(name); }
    void Visit(std::string_view name, JsonField&) override { Value(name); }
    void Visit(std::string_view name, RefBase& value) override;
    void Visit(std::string_view name, RefListBase&) override;

private:
    // The first field of the name decides.
    bool Claims(std::string_view name) const { return outcome_ == Outcome::Missing && name == name_; }
    void Value(std::string_view name);

    std::string name_;
    Outcome outcome_ = Outcome::Missing;
    Object* target_ = nullptr;
};

}  // namespace engine
