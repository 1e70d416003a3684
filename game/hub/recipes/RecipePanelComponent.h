#pragma once
// The strip that shows how a recipe is made, from its first ingredient to the finished recipe, in one
// centred row. The tutorial's strip leaves a two-branch station's own picture to a plain step after it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/progression/RecipeSteps.h"

namespace Brisolo::UI {

class RecipePanelComponent : public engine::Component {
    ENGINE_COMPONENT(RecipePanelComponent, engine::Component)
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> recipeStepTemplate;
    engine::Ref<engine::SceneObject> recipeStepMultiTemplate;
    engine::Ref<engine::Text> recipeNameText;
    bool isTutorial = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void Init(const std::string& nameKey, const Managers::RecipeStepStack& steps, bool showName,
              bool hideLast);

private:
    bool bound_ = false;
    void Bind();
};

}  // namespace Brisolo::UI
