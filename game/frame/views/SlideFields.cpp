/*
 * Builds the visitor fields for an easing curve and a slide direction. The easing field is a pair
 * of lambdas on the caller's variable, one giving it as JSON by name and one parsing it back; the
 * direction goes through the engine's enum helper.
 */
#include "game/frame/views/SlideFields.h"

#include <stdexcept>
#include <string>

namespace Brisolo {

void VisitEaseField(engine::FieldVisitor& visitor, std::string_view name, engine::Ease& ease) {
    engine::JsonField field{
        [&ease] { return engine::Json(std::string(engine::EaseName(ease))); },
        [&ease](const engine::Json& json) {
            if (json.is_string()) {
                if (auto named = engine::EaseFromName(json.get<std::string>())) {
                    ease = *named;
                    return;
                }
            } else if (json.is_number_integer()) {
                const int number = json.get<int>();
                // The cast would take any integer, so the range is checked first: 0 passes, -1
                // does not.
                if (number >= 0 && number <= static_cast<int>(engine::Ease::InOutBounce)) {
                    ease = static_cast<engine::Ease>(number);
                    return;
                }
            }
            // Unknown names, numbers out of range and other JSON kinds, such as 2.5 or null, end
            // here with the curve unchanged.
            throw std::invalid_argument("is not an easing curve (\"OutBack\" or its number)");
        }};
    visitor.Visit(name, field);
}

void VisitDirectionField(engine::FieldVisitor& visitor, std::string_view name, UITweenDirection& direction) {
    engine::VisitEnum(visitor, name, direction, UITweenDirectionNames());
}

}  // namespace Brisolo
