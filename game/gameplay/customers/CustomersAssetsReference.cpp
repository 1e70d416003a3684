/*
 * Draws a customer figure at random from the entries whose restaurant is unlocked.
 */
#include "game/gameplay/customers/CustomersAssetsReference.h"

#include "game/progression/PlayerManager.h"

namespace Brisolo::Gameplay {

std::string CustomersAssetsReference::GetRandomCustomer(engine::Random& random) const {
    if (restaurantCustomers.empty()) return {};
    std::vector<const RestaurantCustomers*> open;
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    for (const RestaurantCustomers& entry : restaurantCustomers) {
        // Without a player manager nothing counts as unlocked, so the first entry is used. A
        // restaurant listed twice is twice as likely.
        if (player && player->IsRestaurantUnlocked(entry.restaurantId)) open.push_back(&entry);
    }
    if (open.empty()) return restaurantCustomers.front().customers;
    return open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))]->customers;
}

}  // namespace Brisolo::Gameplay
