/*
 * Derives the visibility of the hub's buttons from the player's values and the shown flag, with no
 * state.
 */
#include "game/hub/hud/HubButtonRules.h"

namespace Brisolo::UI {

HubButtonVisibility ButtonsFor(const HubPlayer& player, bool shown) {
    HubButtonVisibility buttons;
    buttons.handHint = player.stars <= 1;
    buttons.starterOffer = !player.starterPackCollected && player.stars > 7;
    buttons.dailyBonus = shown;
    buttons.map = player.stars > 2;
    buttons.prizeMachine = player.stars > 4;
    buttons.dailyGoals = player.stars > 2;
    // Inclusive, unlike the limits above: with kitchenStars at 10, 10 stars are enough.
    buttons.kitchenOfSkills = player.stars >= player.kitchenStars;
    return buttons;
}

}  // namespace Brisolo::UI
