#pragma once
// Names a screen controller class: by its registered component type, or by the type's name
// ("ShopViewController") so callers can name a screen whose class they cannot include.
#include <string>
#include <string_view>

#include "engine/core/TypeInfo.h"

namespace Brisolo {

class ViewType {
public:
    ViewType(const engine::TypeInfo& type) : name_(type.Name()), type_(&type) {}
    ViewType(std::string_view name) : name_(name) {}
    ViewType(const char* name) : name_(name) {}
    ViewType(const std::string& name) : name_(name) {}

    template <class T>
    static ViewType Of() {
        return ViewType(T::StaticType());
    }

    const std::string& Name() const { return name_; }
    bool Matches(const engine::TypeInfo& type) const { return type_ ? type_ == &type : type.Name() == name_; }

private:
    std::string name_;
    const engine::TypeInfo* type_ = nullptr;
};

}  // namespace Brisolo
