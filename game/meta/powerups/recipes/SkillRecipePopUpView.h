#pragma once
// The recipe popup beside an oven: one choice per recipe board, its tip pointing at the oven.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Brisolo::UI {

class SkillDataView;
class SkillOvenCounter;

class SkillRecipePopUpView : public engine::Component {
    ENGINE_COMPONENT(SkillRecipePopUpView, engine::Component)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::SceneObject> tip;
    float tipCurrentXPos = 0;
    const std::array<float, 4> tipXPositions{-270, -48, 169, 377};
    engine::Ref<SkillOvenCounter> OvenCounter;
    std::vector<engine::Ref<SkillDataView>> SkillDatas;
    std::int32_t selectedOvenIndex = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void OnOpen();
    void Close();
};

}  // namespace Brisolo::UI
