#include "game/gameplay/level/GameplayHUD.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(GameplayHUD) {}

void GameplayHUD::ResetUI() {
    totalTime = shownTime = coins = 0;
}

void GameplayHUD::InitHud(const Models::StarsTier& tier, int number) {
    tiers = tier;
    levelNumber = number;
    shown = true;
}

}  // namespace Brisolo::Gameplay
