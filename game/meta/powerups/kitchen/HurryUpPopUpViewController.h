#pragma once
// Opens the hurry popup for the oven whose index it is given.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/meta/powerups/kitchen/OvenPopUpController.h"

namespace Brisolo::UI {

class HurryPopUpView;

class HurryUpPopUpViewController : public OvenPopUpController {
    ENGINE_COMPONENT(HurryUpPopUpViewController, OvenPopUpController)
public:
    engine::Ref<HurryPopUpView> view;

    void OnAwake() override;
    void SetTipPosition(std::int32_t index) override;
};

}  // namespace Brisolo::UI
