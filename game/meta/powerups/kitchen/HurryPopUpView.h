#pragma once
// The hurry popup beside a cooking oven: finish now for 10 gems, or watch a video to take 30 minutes
// off. The tip points at the oven.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class SkillOvenCounter;

class HurryPopUpView : public engine::Component {
    ENGINE_COMPONENT(HurryPopUpView, engine::Component)
public:
    static constexpr int kHurryGems = 10;
    static constexpr const char* kVideoPlacement = "PowerUp~Hurry";

    engine::Ref<engine::Text> finishNowText;
    engine::Ref<engine::Text> SpeedUpText;
    engine::Ref<engine::Text> hcAmountText;
    engine::Ref<engine::Button> HurryConfirmationButton;
    engine::Ref<engine::Button> WatchButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<SkillOvenCounter> ovenCounter;
    engine::Ref<engine::SceneObject> tip;
    float tipCurrentXPos = 0;
    const std::array<float, 4> tipXPositions{-382, -103, 98, 362};
    std::int32_t index = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void OnOpen();
    void Hurry();
    void WatchAd();
    void Close();
    void OnRewardEnd(bool gotReward);
};

}  // namespace Brisolo::UI
