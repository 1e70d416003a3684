/*
 * Builds the row of steps for one recipe by copying two templates into a content object. Init
 * walks the step stack from its back, picks the plain or the two-branch template for each step,
 * and tells the copy its place in the row so that it can choose its sign. The templates themselves
 * are switched off and serve only as sources for the copies.
 */
#include "game/hub/recipes/RecipePanelComponent.h"

#include "engine/ui/FieldBinding.h"
#include "engine/ui/LayoutGroup.h"
#include "game/hub/recipes/RecipeStepMultiProcess.h"
#include "game/localization/LocalizationExtension.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RecipePanelComponent) {}

void RecipePanelComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("content", content);
    visitor.Field("recipeStepTemplate", recipeStepTemplate);
    visitor.Field("recipeStepMultiTemplate", recipeStepMultiTemplate);
    visitor.Field("recipeNameText", recipeNameText);
    visitor.Field("isTutorial", isTutorial);
}

void RecipePanelComponent::Awake() {
    Bind();
}

// Does its work once, from Awake or Init, whichever comes first, so a panel filled before its
// Awake already has its references.
void RecipePanelComponent::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this);
    if (recipeStepTemplate) recipeStepTemplate->SetActive(false);
    if (recipeStepMultiTemplate) recipeStepMultiTemplate->SetActive(false);
}

void RecipePanelComponent::Init(const std::string& nameKey, const Managers::RecipeStepStack& steps,
                                bool showName, bool hideLast) {
    Bind();
    if (recipeNameText) {
        if (!showName) recipeNameText->GetSceneObject()->SetActive(false);
        LocalizationSystem::LocalizationExtension::SetLocalizedText(recipeNameText.Get(), nameKey);
    }
    const int count = int(steps.size());
    int i = 1;
    // The back of the stack is the first making step.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it, ++i) {
        // Here i counts from 1: of three plain steps the first gets "+", the second (3 == 2 + 1)
        // gets "=", and the third (i >= count) gets neither.
        const bool penultimate = count == i + 1;
        if (it->multiProcess) {
            if (auto* multi = RecipeStepMultiProcess::CopyMulti(recipeStepTemplate, recipeStepMultiTemplate,
                                                                content.Get()))
                multi->Init(*it, penultimate, isTutorial);
            if (!isTutorial) continue;
            // The two-branch copy above was drawn without its station, so this plain step supplies
            // it; combine forces "=" and shows the combine image.
            if (RecipeStep* station = RecipeStepMultiProcess::CopyStep(recipeStepTemplate, content.Get()))
                station->Init(*it, false, false, true, false);
            continue;
        }
        if (RecipeStep* plain = RecipeStepMultiProcess::CopyStep(recipeStepTemplate, content.Get()))
            plain->Init(*it, i >= count, penultimate, false, hideLast);
    }
    if (content)
        if (auto* row = content->GetComponent<engine::HorizontalLayoutGroup>())
            row->childAlignment = engine::TextAnchor::MiddleCenter;
}

}  // namespace Brisolo::UI
