#pragma once
// One card of the power-up selection popup: the power-up's picture, name, description and count
// against its storage limit; a gem price balloon while none is owned, a buy button, a use button
// while some are, and an info button whose first child is a bubble that pops up for a moment.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/powerups/PowerUpData.h"

namespace Brisolo::UI {

class PowerUpSelectionViewController;

class PowerUpSelectionBox : public engine::Component {
    ENGINE_COMPONENT(PowerUpSelectionBox, engine::Component)
public:
    static constexpr const char* kSFXShopBuy = "kSFXShopBuy";
    static constexpr const char* kSFXButtonOut = "kSFXButtonOut";

    engine::Ref<engine::Text> powerUpAmountText;
    engine::Ref<LocalizationSystem::LocalizationComponent> titleText;
    engine::Ref<LocalizationSystem::LocalizationComponent> descriptionText;
    engine::Ref<engine::Text> priceBallonText;
    engine::Ref<engine::SceneObject> priceBallon;
    engine::Ref<engine::Image> powerUpImage;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Button> infoButton;
    float powerupInfoOpenedTime = 2;
    float powerupInfoTweenTime = 0.3f;
    float powerupInfoScale = 0.1f;

    std::optional<PowerUpData> powerUpData;
    engine::Ref<PowerUpSelectionViewController> psvc;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void Init(const PowerUpData& data, PowerUpSelectionViewController& controller);
    void UpdateCurrentPowerUpAmountText(std::int32_t amount);

    // Short of gems: the gem offer. Otherwise one more is bought, counted and saved.
    void BuyPowerUp();
    void UsePowerUp();
    void OpenPowerUpDescriptionPopup();

private:
    void SetupPriceBallon(bool show);
    void ShowUseButton(bool show);
};

}  // namespace Brisolo::UI
