#pragma once
// The daily bonus screen's widgets: the five day boxes, the countdown to the next reward, the claim
// buttons (days 1 to 4 beside the doubling video, day 5 alone with the reward popup) or the
// nothing-to-claim text, and close.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/dailybonus/DailyBonusBox.h"
#include "game/services/ads/RewardedVideoButton.h"

namespace Brisolo::UI {

class DailyBonusView : public engine::Component {
    ENGINE_COMPONENT(DailyBonusView, engine::Component)
public:
    static constexpr const char* kSFXDailyMove = "kSFXDailyMove";
    static constexpr const char* kSFXDailyClaim = "kSFXDailyClaim";
    static constexpr const char* dailyCountdownLocaleKey = "DailyCountdownLocaleKey";
    static constexpr const char* countdown = "countdown";
    static constexpr float kCheckBeforeClose = 0.5f;
    static constexpr float kCheckAfterClose = 2.0f;

    engine::Ref<LocalizationSystem::LocalizationComponent> nextPrizeText;
    engine::Ref<engine::SceneObject> noPrizeText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> doublePrizeButton;
    engine::Ref<engine::SceneObject> onlyClaimButton;
    engine::Ref<engine::SceneObject> claimButton;
    engine::Ref<engine::SceneObject> doublePrizeObjectButton;
    std::vector<engine::Ref<DailyBonusBox>> prizesBoxes;  // day 1 to day 5
    engine::Ref<Buttons::RewardedVideoButton> rewardedVideoButton;
    std::int32_t todayIndex = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Init(std::int32_t prizeIndex);
    void ActivateButtons();
    // The claims the layout's buttons call; each closes the screen.
    void GetReward();
    void GetDoubleReward();
    void GetBigPrizeReward();
    void CloseView();
    // The close button: today's check mark shows while the screen closes.
    void CloseWindow();
    void MultiplyTodayText(int multiplier);
    void DeactivateButtons();
    void UpdateCountDown(const std::string& time);

private:
    engine::Routine CloseWithCheck();
    DailyBonusBox* TodayBox() const;
    void Claim(bool doubleReward, bool bigPrize);
};

}  // namespace Brisolo::UI
