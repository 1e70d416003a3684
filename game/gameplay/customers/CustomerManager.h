#pragma once
// The customers of a restaurant scene. The customers part of the kitchen fills in their arrival,
// orders, patience and payment; until then a level runs with no customers, and the level manager
// and the cook need only these members.
#include <memory>
#include <vector>

#include "game/content/IngredientItem.h"
#include "game/frame/SingletonInstance.h"

namespace Brisolo::Gameplay {

// Coins and experience every served item earns on top of its ingredient's base values.
struct CustomersParams {
    float proccesSC = 0;
    float proccesXP = 0;
};

class CustomerManager : public SingletonInstance<CustomerManager> {
    ENGINE_COMPONENT(CustomerManager, engine::Component)
public:
    int customersServed = 0;
    int customersHappy = 0;
    CustomersParams customersParams;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Finds the chairs and queues the level's orders.
    void StartManager();
    void StartCustomerSpawn();
    bool HasCustomersEating() const { return false; }
    // Pays the coins still waiting at the chairs into the level.
    void GetAllCoins() {}
    void DeleteAllCoins() {}
    // Seats three more customers after a paid continue.
    void TryAgain() {}
    void GameOver() {}
    // Whether these items, in this order, could still become the order of a waiting customer.
    virtual bool CheckPossibleOrder(const std::vector<std::shared_ptr<Models::IngredientItem>>&) const {
        return false;
    }
    const CustomersParams& GetCustomersParams() const { return customersParams; }
};

}  // namespace Brisolo::Gameplay
