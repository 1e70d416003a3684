#pragma once
// Opens the recipe popup for the oven whose index it is given.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/meta/powerups/kitchen/OvenPopUpController.h"

namespace Brisolo::UI {

class SkillRecipePopUpView;

class SkillRecipePickViewController : public OvenPopUpController {
    ENGINE_COMPONENT(SkillRecipePickViewController, OvenPopUpController)
public:
    engine::Ref<SkillRecipePopUpView> view;

    void OnAwake() override;
    void SetTipPosition(std::int32_t index) override;
};

}  // namespace Brisolo::UI
