#pragma once
// Field helpers shared by the sliding components: an easing curve by name ("OutBack") or number,
// and a slide direction.
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/tween/Ease.h"
#include "game/frame/views/UITweenDirection.h"

namespace Brisolo {

void VisitEaseField(engine::FieldVisitor& visitor, std::string_view name, engine::Ease& ease);
void VisitDirectionField(engine::FieldVisitor& visitor, std::string_view name, UITweenDirection& direction);

}  // namespace Brisolo
