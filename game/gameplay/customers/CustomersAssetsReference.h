#pragma once
// The customers' tuning: the three customer-type patience modifiers, the coins and experience a
// served item earns, and the customer figure of each restaurant.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/JsonRecord.h"

namespace Brisolo::Gameplay {

struct CustomersParams {
    float calmCustomerPatienceModifiers = 0;
    float normalCustomerPatienceModifiers = 0;
    float stressedCustomerPatienceModifiers = 0;
    float proccesSC = 0;  // coins every served item earns on top of its ingredient's
    float proccesXP = 0;
};
ENGINE_JSON_RECORD(CustomersParams, calmCustomerPatienceModifiers, normalCustomerPatienceModifiers,
                   stressedCustomerPatienceModifiers, proccesSC, proccesXP)

struct RestaurantCustomers {
    std::string restaurantId;
    std::string customers;  // prefab of the figure
};
ENGINE_JSON_RECORD(RestaurantCustomers, restaurantId, customers)

struct CustomersAssetsReference {
    CustomersParams customersParams;
    std::vector<RestaurantCustomers> restaurantCustomers;

    // A figure of any restaurant the player has opened, each equally likely; the first entry when
    // none is open. Empty without entries.
    std::string GetRandomCustomer(engine::Random& random) const;
};
ENGINE_JSON_RECORD(CustomersAssetsReference, customersParams, restaurantCustomers)

}  // namespace Brisolo::Gameplay
