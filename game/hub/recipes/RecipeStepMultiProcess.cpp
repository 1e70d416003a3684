/*
 * Draws a station fed by two branches, filling each branch with copies of the plain or the
 * two-branch template. CopyMulti hands both templates to the new copy, and FillBranch uses them to
 * make further copies, so nesting can go as deep as the step data does. That makes the order
 * fixed: a copy must receive its templates before its Init runs.
 */
#include "game/hub/recipes/RecipeStepMultiProcess.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/hub/recipes/RecipeSprites.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RecipeStepMultiProcess) {}

void RecipeStepMultiProcess::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("content1", content1);
    visitor.Field("content2", content2);
    visitor.Field("imagesPanel", imagesPanel);
    visitor.Field("recipeStepTemplate", recipeStepTemplate);
    visitor.Field("recipeStepMultiTemplate", recipeStepMultiTemplate);
    visitor.Field("stationImage", stationImage);
    visitor.Field("signImage", signImage);
    visitor.Field("equalsImage", equalsImage);
}

void RecipeStepMultiProcess::Awake() {
    Bind();
}

void RecipeStepMultiProcess::Bind() {
    if (bound_) return;
    bound_ = true;
    // The two templates are listed by name because they come from CopyMulti and not from the
    // copy's own children.
    engine::BindFieldsByName(*this, {"recipeStepTemplate", "recipeStepMultiTemplate"});
}

RecipeStep* RecipeStepMultiProcess::CopyStep(const engine::Ref<engine::SceneObject>& stepTemplate,
                                             engine::SceneObject* parent) {
    if (!stepTemplate || !parent) {
        engine::Log::Error("Recipe steps: the step template is missing");
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*stepTemplate, parent);
    // The panel switches its templates off, so a copy is switched on explicitly.
    copy.SetActive(true);
    return copy.GetComponent<RecipeStep>();
}

RecipeStepMultiProcess* RecipeStepMultiProcess::CopyMulti(
    const engine::Ref<engine::SceneObject>& stepTemplate,
    const engine::Ref<engine::SceneObject>& multiTemplate, engine::SceneObject* parent) {
    // The plain template is not tested here; if it is missing, CopyStep logs that once a branch
    // needs a plain step.
    if (!multiTemplate || !parent) {
        engine::Log::Error("Recipe steps: the two-branch step template is missing");
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*multiTemplate, parent);
    copy.SetActive(true);
    auto* multi = copy.GetComponent<RecipeStepMultiProcess>();
    if (!multi) return nullptr;
    // Without these two references the copy could not fill its own branches, nor pass the
    // templates on to a station nested inside them.
    multi->recipeStepTemplate = stepTemplate;
    multi->recipeStepMultiTemplate = multiTemplate;
    return multi;
}

void RecipeStepMultiProcess::Init(const Managers::RecipeSteps& step, bool isPenultimate,
                                  bool withoutStation) {
    Bind();
    if (withoutStation) {
        // The signs and station picture are left untouched in this case, as the caller draws the
        // station in a separate step.
        if (imagesPanel) imagesPanel->SetActive(false);
    } else {
        if (imagesPanel) imagesPanel->SetActive(true);
        if (signImage) signImage->SetActive(!isPenultimate);
        if (equalsImage) equalsImage->SetActive(isPenultimate);
        RecipeSprites::LoadStation(step, stationImage);
    }
    FillBranch(step.steps1, content1.Get());
    FillBranch(step.steps2, content2.Get());
}

// A branch is a stack too: its back is its first step.
void RecipeStepMultiProcess::FillBranch(const Managers::RecipeStepStack& steps,
                                        engine::SceneObject* content) {
    const int count = int(steps.size());
    int i = 0;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it, ++i) {
        // Here i counts from 0: with two steps the first (2 == 0 + 2) gets "=" and the second (1 +
        // 1 >= 2) is last and gets no sign. An empty branch adds nothing.
        const bool penultimate = count == i + 2;
        if (it->multiProcess) {
            // Nested stations are drawn with their own picture, even inside a tutorial strip,
            // since no separate step follows them here.
            if (auto* multi = CopyMulti(recipeStepTemplate, recipeStepMultiTemplate, content))
                multi->Init(*it, penultimate, false);
        } else if (RecipeStep* plain = CopyStep(recipeStepTemplate, content)) {
            plain->Init(*it, i + 1 >= count, penultimate, false, false);
        }
    }
}

}  // namespace Brisolo::UI
