#pragma once
// The check a screen's view component makes before it asks for its controller: an active
// controller of that class must exist in the loaded scenes, else the request is dropped with
// "Missing ViewController! Target ViewController object may be deactivated".
#include "engine/core/TypeInfo.h"

namespace Brisolo {

bool HasActiveViewController(const engine::TypeInfo& type);

template <class T>
bool HasActiveViewController() {
    return HasActiveViewController(T::StaticType());
}

}  // namespace Brisolo
