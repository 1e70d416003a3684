#pragma once
// The screen edge a view or an animated element slides in from and out to. Layouts store it by
// name ("Left") or by number.
#include "engine/core/EnumNames.h"

namespace Brisolo {

enum class UITweenDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

inline const engine::EnumNames<UITweenDirection>& EnumNamesOf(UITweenDirection) {
    static const engine::EnumNames<UITweenDirection> names{{UITweenDirection::Left, "Left"},
                                                           {UITweenDirection::Right, "Right"},
                                                           {UITweenDirection::Up, "Up"},
                                                           {UITweenDirection::Down, "Down"}};
    return names;
}

}  // namespace Brisolo
