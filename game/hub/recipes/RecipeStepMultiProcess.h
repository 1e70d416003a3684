#pragma once
// A station fed by two branches of steps, drawn as the two branches one above the other followed by
// the station and its sign. Branches may hold such stations again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/hub/recipes/RecipeStep.h"
#include "game/progression/RecipeSteps.h"

namespace Brisolo::UI {

class RecipeStepMultiProcess : public engine::Component {
    ENGINE_COMPONENT(RecipeStepMultiProcess, engine::Component)
public:
    engine::Ref<engine::SceneObject> content1;
    engine::Ref<engine::SceneObject> content2;
    engine::Ref<engine::SceneObject> imagesPanel;
    // Given by whoever copies this step: a template cannot hold a copy of itself.
    engine::Ref<engine::SceneObject> recipeStepTemplate;
    engine::Ref<engine::SceneObject> recipeStepMultiTemplate;
    engine::Ref<engine::Image> stationImage;
    engine::Ref<engine::SceneObject> signImage;
    engine::Ref<engine::SceneObject> equalsImage;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void Init(const Managers::RecipeSteps& step, bool isPenultimate, bool withoutStation);

    // Active copies of the templates under `parent`; null when a template is missing.
    static RecipeStep* CopyStep(const engine::Ref<engine::SceneObject>& stepTemplate,
                                engine::SceneObject* parent);
    static RecipeStepMultiProcess* CopyMulti(const engine::Ref<engine::SceneObject>& stepTemplate,
                                             const engine::Ref<engine::SceneObject>& multiTemplate,
                                             engine::SceneObject* parent);

private:
    bool bound_ = false;
    void Bind();
    void FillBranch(const Managers::RecipeStepStack& steps, engine::SceneObject* content);
};

}  // namespace Brisolo::UI
