#pragma once
// The daily goals screen's widgets: the three mission boxes (recipe, coins, customers), the time left
// until the missions renew, the mystery box's progress or, once all three missions are collected, the
// button that opens it; a locked look while the box of the current missions has been taken.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frame/widgets/CurrencyDisplay.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/missions/DailyMissionBox.h"

namespace Brisolo::UI {

class DailyGoalsView : public engine::Component {
    ENGINE_COMPONENT(DailyGoalsView, engine::Component)
public:
    static constexpr const char* kTimeRemainingLocaleKey = "TimeRemainingLocaleKey";
    static constexpr const char* kTimesToNewLocaleKey = "DailyMissionTimesToNewLocaleKey";

    engine::Ref<engine::SceneObject> lockedComponents;
    engine::Ref<engine::SceneObject> unlockedComponents;
    engine::Ref<LocalizationSystem::LocalizationComponent> countDownTitleText;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> collectButton;
    std::vector<engine::Ref<DailyMissionBox>> boxes;  // recipe, coins, customers
    engine::Ref<engine::SceneObject> bigPrizeActiveObject;
    engine::Ref<engine::SceneObject> bigPrizeInactiveObject;
    engine::Ref<engine::SceneObject> prizesAmountObject;
    engine::Ref<engine::Slider> prizesAmountSlider;
    engine::Ref<engine::Text> prizeAmountText;
    engine::Ref<CurrencyDisplay> scText;
    engine::Ref<CurrencyDisplay> hcText;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void CheckBigPrizeButton();
    void LockPopup(bool locked);
    void ShowCollectButton(bool shown);
    void ResetCountDownBox();
    void UpdateMissionTotalAmount();
    void UpdateGoalsCountDown(engine::TimeSpan timeLeft);
    // The collect button: the mystery box opens in the reward popup and this screen closes.
    void GetBigPrize();
    void CloseView();

private:
    void ShowWallet(bool counting);
};

}  // namespace Brisolo::UI
