/*
 * Fills one power-up card and answers its buy, use and info buttons. Init stores the power-up and
 * its controller first, because the text helpers and the button handlers read them. A purchase has
 * the controller take the gems, raises the count in the player's data, redraws the card in place
 * and then saves. Using a power-up is left to the controller.
 */
#include "game/meta/powerups/selection/PowerUpSelectionBox.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/selection/PowerUpSelectionViewController.h"
#include "game/meta/powerups/slots/PowerUpSlotRule.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
ENGINE_REGISTER_COMPONENT(PowerUpSelectionBox) {
    type.Method("BuyPowerUp", &PowerUpSelectionBox::BuyPowerUp);
    type.Method("UsePowerUp", &PowerUpSelectionBox::UsePowerUp);
    type.Method("OpenPowerUpDescriptionPopup", &PowerUpSelectionBox::OpenPowerUpDescriptionPopup);
}

void PowerUpSelectionBox::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("powerUpAmountText", powerUpAmountText);
    visitor.Field("titleText", titleText);
    visitor.Field("descriptionText", descriptionText);
    visitor.Field("priceBallonText", priceBallonText);
    visitor.Field("priceBallon", priceBallon);
    visitor.Field("powerUpImage", powerUpImage);
    visitor.Field("buyButton", buyButton);
    visitor.Field("useButton", useButton);
    visitor.Field("infoButton", infoButton);
    visitor.Field("powerupInfoOpenedTime", powerupInfoOpenedTime);
    visitor.Field("powerupInfoTweenTime", powerupInfoTweenTime);
    visitor.Field("powerupInfoScale", powerupInfoScale);
}

void PowerUpSelectionBox::Awake() {
    engine::BindFieldsByName(*this);
}

void PowerUpSelectionBox::Init(const PowerUpData& data, PowerUpSelectionViewController& controller) {
    // The card keeps its own copy, so the handlers that run later do not depend on the caller's
    // reference.
    powerUpData = data;
    psvc = engine::Ref<PowerUpSelectionViewController>(&controller);
    if (titleText) titleText->UpdateText(data.powerUpTitleLocationKey);
    if (descriptionText) descriptionText->UpdateText(data.powerUpDescriptionLocationKey);
    // The count decides between two opposite looks: with 0 owned the price balloon shows and the
    // use button is hidden, with 1 or more it is the other way round.
    const std::int32_t amount = OwnedPowerUpAmount(data.powerUpIconName);
    UpdateCurrentPowerUpAmountText(amount);
    SetupPriceBallon(amount <= 0);
    WireButton(*this, buyButton, [this] { BuyPowerUp(); });
    WireButton(*this, useButton, [this] { UsePowerUp(); });
    WireButton(*this, infoButton, [this] { OpenPowerUpDescriptionPopup(); });
    ShowUseButton(amount > 0);
    LoadPowerUpIcon(powerUpImage, data);
}

void PowerUpSelectionBox::UpdateCurrentPowerUpAmountText(std::int32_t amount) {
    // With 2 owned and a storage limit of 5 the text reads "2/5".
    if (powerUpAmountText && powerUpData)
        powerUpAmountText->SetText(std::to_string(amount) + "/" +
                                   std::to_string(powerUpData->powerUpsStorageLimits));
}

void PowerUpSelectionBox::SetupPriceBallon(bool show) {
    if (priceBallon) priceBallon->SetActive(show);
    // The price is written even while the balloon is hidden.
    if (priceBallonText && powerUpData)
        priceBallonText->SetText(std::to_string(powerUpData->powerUpHCPrices));
}

void PowerUpSelectionBox::ShowUseButton(bool show) {
    if (useButton) useButton->gameObject().SetActive(show);
}

void PowerUpSelectionBox::BuyPowerUp() {
    if (!powerUpData) return;
    const std::int32_t price = powerUpData->powerUpHCPrices;
    // A false result means that no gems were taken. The offer receives the full price, not the
    // gap: with 30 gems and a price of 50 it is given 50.
    if (!psvc || !psvc->PayWithHC(price)) {
        OpenGemOffer(price);
        return;
    }
    Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->powerUpPlayerData) return;
    auto& amounts = player->powerUpPlayerData->powerupAmount;
    // The amounts may not exist before the first purchase, so they are created here; a power-up
    // with no entry then starts at 0 and becomes 1.
    if (!amounts) amounts.emplace();
    const std::int32_t amount = ++(*amounts)[powerUpData->powerUpIconName];
    UpdateCurrentPowerUpAmountText(amount);
    // The purchase leaves one to use, so the card switches to its owned look without being set up
    // again.
    ShowUseButton(true);
    SetupPriceBallon(false);
    PlayPowerUpSound(kSFXShopBuy);
    // Saving comes after the count was raised, so the save includes the new power-up.
    player->SaveGame();
}

void PowerUpSelectionBox::UsePowerUp() {
    if (psvc && powerUpData) psvc->UsePowerUp(*powerUpData);
}

void PowerUpSelectionBox::OpenPowerUpDescriptionPopup() {
    ShowInfoBubble(*this, infoButton, {powerupInfoOpenedTime, powerupInfoTweenTime, powerupInfoScale});
}

}  // namespace Brisolo::UI
