/*
 * Tells configured restaurant ids from other strings by a character check followed by a lookup in
 * the game configuration, and picks the starting restaurant from that same configured list.
 */
#include "game/progression/RestaurantIds.h"

#include <algorithm>

#include "game/frame/config/GameConfiguration.h"
#include "game/frame/config/GameConstants.h"

namespace Brisolo::Managers::RestaurantIds {
namespace {

bool SafeAsKey(std::string_view id) {
    // all_of answers true for an empty range, so the empty id has to be refused first.
    if (id.empty()) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return letterOrDigit || c == '_' || c == '-';
    });
}

bool Configured(std::string_view id) {
    const auto& restaurants = GameConfiguration::Get().restaurants;
    return std::any_of(restaurants.begin(), restaurants.end(),
                       [&](const RestaurantMap& entry) { return entry.restaurantId == id; });
}

}  // namespace

bool IsKnown(std::string_view restaurantId) {
    return SafeAsKey(restaurantId) && Configured(restaurantId);
}

std::string First() {
    const std::string& coffeeShop = GameConstants::RESTAURANT_COFFEE_SHOP;
    const auto& restaurants = GameConfiguration::Get().restaurants;
    // The empty list must be answered here, because front() below needs at least one entry.
    if (restaurants.empty() || Configured(coffeeShop)) return coffeeShop;
    return restaurants.front().restaurantId;
}

}  // namespace Brisolo::Managers::RestaurantIds
