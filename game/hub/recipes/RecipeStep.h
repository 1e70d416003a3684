#pragma once
// One picture of a recipe's steps strip, an ingredient or a station, with the sign that follows it:
// "+" before the next step, "=" before the result, none after the result.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/progression/RecipeSteps.h"

namespace Brisolo::UI {

// What a step shows around its picture; an unset sign keeps what it showed.
struct StepSigns {
    bool stepHidden = false;
    std::optional<bool> sign;
    std::optional<bool> equals;
    bool combine = false;

    bool operator==(const StepSigns&) const = default;
};

StepSigns SignsOf(bool last, bool penultimate, bool combine, bool hideWhenLast);

class RecipeStep : public engine::Component {
    ENGINE_COMPONENT(RecipeStep, engine::Component)
public:
    engine::Ref<engine::SceneObject> stationGroup;
    engine::Ref<engine::SceneObject> ingredientGroup;
    engine::Ref<engine::Image> ingredientImage;
    engine::Ref<engine::Image> stationImage;
    engine::Ref<engine::SceneObject> signImage;
    engine::Ref<engine::SceneObject> equalsImage;
    engine::Ref<engine::SceneObject> combineImage;
    bool last = false;
    bool penultimate = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    // The picture is the step's ingredient, or its station when it is none.
    void Init(const Managers::RecipeSteps& step, bool isLast, bool isPenultimate, bool combine,
              bool hideWhenLast);

private:
    bool bound_ = false;
    void Bind();
};

}  // namespace Brisolo::UI
