#pragma once
// One choice of the recipe popup, mirroring its recipe board: locked (too few stars), disabled (too
// few secret ingredients) or available; confirming an available one spends the ingredients and
// starts the selected oven.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::UI {

class SkillBoardView;
class SkillOvenCounter;

class SkillDataView : public engine::Component {
    ENGINE_COMPONENT(SkillDataView, engine::Component)
public:
    enum class skillState : std::int32_t { Locked = 0, Disabled = 1, Available = 2 };

    engine::Ref<engine::Text> skillNameText;
    engine::Ref<engine::Text> resourceAmountText;
    engine::Ref<engine::Text> skillAmountText;
    engine::Ref<LocalizationSystem::LocalizationComponent> skillLockedText;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Button> ConfirmationButton;
    engine::Ref<SkillOvenCounter> ovenCounter;
    engine::Ref<engine::SceneObject> locked;
    engine::Ref<engine::SceneObject> disabled;
    engine::Ref<engine::SceneObject> ingredientIcon;
    engine::Ref<engine::SceneObject> lockedText;
    engine::Ref<engine::SceneObject> amountHolder;
    engine::Ref<SkillBoardView> skillBoard;
    skillState currentSkillState = skillState::Locked;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void SetSkillData();
    void ConfirmPrepare();
    void ConsumeIngredient(const std::string& powerupIconName);
    bool hasEnoughResource() const;

private:
    void ShowState();
};

}  // namespace Brisolo::UI
