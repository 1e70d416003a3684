#pragma once
// An oven widget of the earlier kitchen design: the remaining time of its record, a gem price for
// hurrying (2 gems per started hour) and a 30-minute cut.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/Currency.h"
#include "game/progression/records/PowerUpOvenData.h"

namespace Brisolo::UI {

class PowerUpOven : public engine::Component {
    ENGINE_COMPONENT(PowerUpOven, engine::Component)
public:
    static constexpr const char* kSFXShopBuy = "kSFXShopBuy";
    static constexpr int kGemsPerHour = 2;

    std::string cookingAtlasPath;
    engine::Ref<engine::Image> cookingImage;
    engine::Ref<engine::Image> readyImage;
    engine::Ref<engine::Text> cookingTimeText;
    engine::Ref<engine::Button> accelerateButton;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Text> unlockPriceText;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::SceneObject> bgUnavailable;
    engine::Ref<engine::SceneObject> padLock;
    engine::Ref<engine::SceneObject> unlockableComponents;
    engine::Ref<engine::SceneObject> ovenBase;
    engine::Ref<engine::SceneObject> cookingComponents;
    engine::Ref<engine::SceneObject> readyComponents;
    Managers::PowerUpOvenData* powerUpOvenData = nullptr;
    std::int32_t unlockPrice = 0;
    engine::TimeSpan remainingTime;
    engine::TimeSpan craftingTime;
    engine::DateTime cookingStart;

    // Whole started hours of `remaining`, times 2.
    static std::int32_t AccelerationPrice(engine::TimeSpan remaining);
    // "icon_" and the currency's name in lower case, as icon_hc.
    static std::string GetCurrencyImageName(Currency currency);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void OnEnable() override;

    void UpdateRemainingTime();
    void DecreaseCookingTime();
    Managers::PowerUpOvenState GetOvenState() const;
};

}  // namespace Brisolo::UI
