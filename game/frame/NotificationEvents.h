#pragma once
// The game-wide event bus's categories and kinds.
#include <cstdint>

namespace Brisolo {

enum class NotificationEvents : std::int32_t { GameEvents = 0, MissionEvents = 1, TutorialEvents = 2 };

enum class NotificationEventsValue : std::int32_t {
    CustomerDecidedOrder = 0,
    CustomerLeave = 1,
    CustomerArrived = 2,
    GameOver = 3,
    GameStarted = 4,
    CustomerEat = 5,
    RestaurantUnlocked = 6,
    FoodProcessed = 7,
    TutorialEvent = 8,
    InteractableClick = 9,
    HandsFull = 10,
    MissingTopping = 11,
    StarAcquired = 12,
    RestaurantUnlockScreenClosed = 13,
    HideRestaurantsUI = 14,
    InteractableExecuted = 15,
    DenyClick = 16,
    ItemsUpgraded = 17,
    // Mission counting (category MissionEvents), each with a text payload: the restaurant id of a
    // customer who left a coin pile, the ingredient id of each item of a delivered dish tray.
    CustomerServed = 18,
    DishDelivered = 19,
};

}  // namespace Brisolo
