/*
 * Tracks one oven's cooking time and answers what hurrying would cost. Time left is never counted
 * down: it is worked out from the start time, the crafting time and the save clock, so it stays
 * right after the widget was disabled. OnEnable therefore recomputes it, and a cut is made by
 * moving the start time.
 */
#include "game/meta/powerups/legacy/PowerUpOven.h"

#include <cmath>

#include "game/frame/save/SaveClock.h"
#include "game/meta/powerups/kitchen/OvenTimerText.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PowerUpOven) {}

std::int32_t PowerUpOven::AccelerationPrice(engine::TimeSpan remaining) {
    // Rounds up to whole hours before multiplying: 60 minutes cost 2 gems, 61 minutes cost 4. The
    // clamp makes an overdue oven cost 0 instead of a negative price.
    return static_cast<std::int32_t>(std::ceil(std::max(0.0, remaining.TotalHours()))) * kGemsPerHour;
}

std::string PowerUpOven::GetCurrencyImageName(Currency currency) {
    switch (currency) {
        case Currency::SC:
            return "icon_sc";
        case Currency::HC:
            return "icon_hc";
        case Currency::Energy:
            return "icon_energy";
    }
    return "icon_hc";
}

void PowerUpOven::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("cookingAtlasPath", cookingAtlasPath);
    visitor.Field("cookingImage", cookingImage);
    visitor.Field("readyImage", readyImage);
    visitor.Field("cookingTimeText", cookingTimeText);
    visitor.Field("accelerateButton", accelerateButton);
    visitor.Field("unlockButton", unlockButton);
    visitor.Field("collectButton", collectButton);
    visitor.Field("unlockPriceText", unlockPriceText);
    visitor.Field("currencyImage", currencyImage);
    visitor.Field("bgUnavailable", bgUnavailable);
    visitor.Field("padLock", padLock);
    visitor.Field("unlockableComponents", unlockableComponents);
    visitor.Field("ovenBase", ovenBase);
    visitor.Field("cookingComponents", cookingComponents);
    visitor.Field("readyComponents", readyComponents);
    visitor.Field("unlockPrice", unlockPrice);
}

void PowerUpOven::Start() {
    for (const auto* button : {&accelerateButton, &unlockButton, &collectButton})
        if (*button) (*button)->onClick.Clear();
}

void PowerUpOven::OnEnable() {
    UpdateRemainingTime();
}

void PowerUpOven::UpdateRemainingTime() {
    // Two hours of crafting begun 30 minutes ago leave 1h 30m. The result turns negative once the
    // crafting time has passed.
    remainingTime = craftingTime - (Managers::SaveClock().Now() - cookingStart);
    if (cookingTimeText) cookingTimeText->SetText(OvenTimerText(remainingTime));
}

void PowerUpOven::DecreaseCookingTime() {
    const engine::TimeSpan cut = engine::TimeSpan::FromMinutes(30);
    // An earlier start lengthens the elapsed time, so the next UpdateRemainingTime arrives at the
    // same reduced value. The record gets the new start before SaveGame.
    cookingStart = cookingStart - cut;
    if (powerUpOvenData) powerUpOvenData->cookingStartTime = cookingStart;
    remainingTime = remainingTime - cut;
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
}

Managers::PowerUpOvenState PowerUpOven::GetOvenState() const {
    // An oven with no record attached reports itself as free.
    return powerUpOvenData ? powerUpOvenData->ovenState : Managers::PowerUpOvenState::Available;
}

}  // namespace Brisolo::UI
