#pragma once
// Which of the hub's feature buttons a player sees, by the stars collected: the hand hint for a new
// player, the map and the daily goals from 3 stars, the prize machine from 5, the starter offer from
// 8 while its pack is not collected, the kitchen of skills from the lowest power-up requirement.
namespace Brisolo::UI {

struct HubButtonVisibility {
    bool handHint = false;
    bool starterOffer = false;
    bool dailyBonus = false;
    bool map = false;
    bool prizeMachine = false;
    bool dailyGoals = false;
    bool kitchenOfSkills = false;

    bool operator==(const HubButtonVisibility&) const = default;
};

struct HubPlayer {
    int stars = 0;
    bool starterPackCollected = false;
    int kitchenStars = 0;  // the stars the first power-up needs
};

// `shown`: the display is being shown (the daily bonus follows it alone).
HubButtonVisibility ButtonsFor(const HubPlayer& player, bool shown);

}  // namespace Brisolo::UI
