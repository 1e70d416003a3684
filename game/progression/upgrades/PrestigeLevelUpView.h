#pragma once
// The prestige level-up presentation: the counter and the bar fill to the points the level took, the
// new star lights with a burst, then one panel per reward pops up in turn (coins, gems, secret
// ingredients, minutes of free energy); a reward of 0 or less shows no panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/PrestigeRewards.h"
#include "game/frame/widgets/NumberCounter.h"
#include "game/frame/widgets/effects/ParticleOwner.h"

namespace Brisolo::UI {

class PrestigeLevelUpView : public engine::Component {
    ENGINE_COMPONENT(PrestigeLevelUpView, engine::Component)
public:
    static constexpr float kPanelPopTime = 0.2f;

    engine::Ref<engine::Text> titleText;
    engine::Ref<NumberCounter> prestigeProgressCounter;
    engine::Ref<engine::Text> prestigeTargetText;
    std::vector<engine::Ref<ParticleOwner>> prestigesObjects;
    engine::Ref<ParticleOwner> coinPanel;
    engine::Ref<engine::Text> coinValueText;
    engine::Ref<ParticleOwner> gemsPanel;
    engine::Ref<engine::Text> gemsValueText;
    engine::Ref<ParticleOwner> livesPanel;
    engine::Ref<engine::Text> livesValueText;
    engine::Ref<ParticleOwner> ingredientPanel;
    engine::Ref<engine::Text> ingredientValueText;
    engine::Ref<engine::Slider> ProgressBar;
    float barFillingSpeed = 4;
    bool fillingBar = false;
    float prestigeGoal = 0;
    float progressTextValue = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;

    void Init(const std::string& restaurantName, int prestigeLevel, float currentPrestigeProgress,
              const Models::PrestigeRewards& rewards);
    bool EnableRewardPanelAnimated(const engine::Ref<ParticleOwner>& rewardPanel,
                                   const engine::Ref<engine::Text>& rewardText, int rewardAmount);
    void PlayButtonSound();

private:
    void Bind();
    engine::Routine Presentation(int prestigeLevel, Models::PrestigeRewards rewards);
    engine::Routine ShowPanel(engine::Ref<ParticleOwner> panel, engine::Ref<engine::Text> text, int amount,
                              bool waitAfter);
    engine::RoutineHandle presenting_;
    bool bound_ = false;
};

}  // namespace Brisolo::UI
