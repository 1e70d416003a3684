#pragma once
// One day of the daily bonus calendar, in one of three looks: claimed or past, claimable now, or to
// come; each look shows the day's amount and its currency picture, small and big.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/widgets/CurrencyImagePathConfig.h"
#include "game/meta/dailybonus/DailyBonusBoxStatus.h"
#include "game/meta/dailybonus/DailyBonusConfig.h"

namespace Brisolo::UI {

class DailyBonusBox : public engine::Component {
    ENGINE_COMPONENT(DailyBonusBox, engine::Component)
public:
    CurrencyImagePathConfig currencyImagePathConfig;
    engine::Ref<engine::SceneObject> yesterdayComponents;
    engine::Ref<engine::SceneObject> todayComponents;
    engine::Ref<engine::SceneObject> tomorrowComponents;
    engine::Ref<engine::SceneObject> todayGreenCheck;
    engine::Ref<engine::Text> yesterdayAmountText;
    engine::Ref<engine::Text> todayAmountText;
    engine::Ref<engine::Text> tomorrowAmountText;
    engine::Ref<engine::SceneObject> tomorrowText;
    engine::Ref<engine::Image> yesterdaySmallImage;
    engine::Ref<engine::Image> todaySmallImage;
    engine::Ref<engine::Image> tomorrowSmallImage;
    engine::Ref<engine::Image> yesterdayBigImage;
    engine::Ref<engine::Image> todayBigImage;
    engine::Ref<engine::Image> tomorrowBigImage;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void Init(DailyBonusBoxStatus status, const DailyBonusReward& reward, bool showTomorrow);
    void ShowTodayGreenCheck(bool value);
    // Today's amount label, read as a whole number, times `multiplier` (an unreadable label is kept).
    void MultiplyTodayText(int multiplier);
};

}  // namespace Brisolo::UI
