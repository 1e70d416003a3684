/*
 * Sets up one picture in the steps strip. SignsOf turns the step's place in the row into a set of
 * signs without touching the scene, and Init applies that set, shows either the ingredient or the
 * station group, and asks RecipeSprites for the matching picture.
 */
#include "game/hub/recipes/RecipeStep.h"

#include "engine/ui/FieldBinding.h"
#include "game/hub/recipes/RecipeSprites.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RecipeStep) {}

// Being last wins over being penultimate, and combine is applied after both, so it overrides their
// signs. A penultimate step gives sign off and equals on; a hidden last step leaves both unset
// unless combine sets them.
StepSigns SignsOf(bool last, bool penultimate, bool combine, bool hideWhenLast) {
    StepSigns signs;
    if (last && hideWhenLast) {
        signs.stepHidden = true;
    } else if (last) {
        signs.sign = false;
        signs.equals = false;
    } else {
        signs.sign = !penultimate;
        signs.equals = penultimate;
    }
    if (combine) {
        signs.sign = false;
        signs.equals = true;
        signs.combine = true;
    }
    return signs;
}

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, std::optional<bool> shown) {
    // The test on shown asks whether a value is set, not whether it is true, so false still hides
    // the object and only an unset value leaves it alone.
    if (object && shown) object->SetActive(*shown);
}

}  // namespace

void RecipeStep::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("stationGroup", stationGroup);
    visitor.Field("ingredientGroup", ingredientGroup);
    visitor.Field("ingredientImage", ingredientImage);
    visitor.Field("stationImage", stationImage);
    visitor.Field("signImage", signImage);
    visitor.Field("equalsImage", equalsImage);
    visitor.Field("combineImage", combineImage);
}

void RecipeStep::Awake() {
    Bind();
}

void RecipeStep::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this);
}

void RecipeStep::Init(const Managers::RecipeSteps& step, bool isLast, bool isPenultimate, bool combine,
                      bool hideWhenLast) {
    Bind();
    last = isLast;
    penultimate = isPenultimate;
    Show(ingredientGroup, step.isIngredient);
    Show(stationGroup, !step.isIngredient);
    const StepSigns signs = SignsOf(isLast, isPenultimate, combine, hideWhenLast);
    if (signs.stepHidden) GetSceneObject()->SetActive(false);
    Show(signImage, signs.sign);
    Show(equalsImage, signs.equals);
    // Only ever switched on here; without combine the image keeps the state it had.
    if (signs.combine) Show(combineImage, true);
    if (step.isIngredient)
        RecipeSprites::LoadIngredient(step.ingredientName, step.ingredientStatus, ingredientImage);
    else
        RecipeSprites::LoadStation(step, stationImage);
}

}  // namespace Brisolo::UI
