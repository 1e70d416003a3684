#pragma once
// The level display: time, coin bar with its star tiers, level number, pause button. The level
// display part of the kitchen draws it; until then it keeps what the level manager tells it, so
// the level's time and coins can be read back.
#include "engine/core/Component.h"
#include "game/content/StarsTier.h"

namespace Brisolo::Gameplay {

class GameplayHUD : public engine::Component {
    ENGINE_COMPONENT(GameplayHUD, engine::Component)
public:
    float totalTime = 0;
    float shownTime = 0;
    float coins = 0;
    int customersServed = 0;
    int customersHappy = 0;
    int levelNumber = 0;
    Models::StarsTier tiers;
    bool shown = false;

    void ResetUI();
    void InitHud(const Models::StarsTier& tier, int number);
    void SetTotalTime(float seconds) { totalTime = seconds; }
    void UpdateTime(float seconds) { shownTime = seconds; }
    void AddCoins(float amount) { coins += amount; }
    void AddCustomerServed(int count) { customersServed = count; }
    void AddCustomerHappy(int count) { customersHappy = count; }
    void HideHud() { shown = false; }
};

}  // namespace Brisolo::Gameplay
