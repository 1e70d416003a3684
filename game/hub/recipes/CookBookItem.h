#pragma once
// One slot of a recipe book page: the recipe's picture and name, and a lock over it naming the level
// number that unlocks it. An active, unlocked slot opens the recipe's card over the book.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/RecipesModel.h"

namespace Brisolo::UI {

class CookBookItem : public engine::Component {
    ENGINE_COMPONENT(CookBookItem, engine::Component)
public:
    static constexpr const char* kLockedKey = "CraftingOptionLockedLocaleKey";
    static constexpr const char* kLockedParameter = "playerLevelRequired";

    engine::Ref<engine::Text> recipeNameText;
    engine::Ref<engine::Text> lockText;
    engine::Ref<engine::Image> recipeImage;
    engine::Ref<engine::SceneObject> lockPanel;
    engine::Ref<engine::Button> clickButton;
    Models::RecipesModel recipe;
    bool isActive = false;
    bool isOpen = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Init(const Models::RecipesModel& shown);
    void ResetItem();
    void UpdateLockStatus();
    void OnClick();
};

}  // namespace Brisolo::UI
