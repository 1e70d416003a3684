#pragma once
// The customers of a level: the queue of its orders, the chairs, the arrival timer from the season,
// the served, happy and departed counts, and the end of the level once every customer is done.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/content/CustomerOrder.h"
#include "game/content/IngredientItem.h"
#include "game/frame/SingletonInstance.h"
#include "game/gameplay/customers/CustomerChairBehaviour.h"
#include "game/gameplay/customers/CustomersAssetsReference.h"

namespace Brisolo::Gameplay {

class CustomerManager : public SingletonInstance<CustomerManager> {
    ENGINE_COMPONENT(CustomerManager, engine::Component)
public:
    CustomersAssetsReference customersAssetsReference;
    std::string coinsReference;  // prefab of the coin pile
    std::deque<Models::CustomerOrder> orders;
    std::vector<engine::Ref<CustomerChairBehaviour>> chairs;
    float customerSpawnMinDelay = 0;
    float customerSpawnMaxDelay = 0;
    float customerSpawnFirstDelay = 0;
    double customerItemDeliverBonusPercentage = 0;
    int customersHappy = 0;
    int customersExited = 0;
    int customersServed = 0;
    float spawTime = 0;
    bool spawCustomer = false;
    bool gameOver = false;
    bool gameStarted = false;
    int totalCustomers = 0;

    int CustomersServed() const { return customersServed; }
    int CustomersHappy() const { return customersHappy; }
    const CustomersAssetsReference& GetCustomersAssetsReference() const { return customersAssetsReference; }
    double GetCustomerItemDeliverBonusPercentage() const { return customerItemDeliverBonusPercentage; }
    const CustomersParams& GetCustomersParams() const { return customersAssetsReference.customersParams; }

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    void StartManager();
    void StartCustomerSpawn() { spawCustomer = true; }
    void AddCustomer();
    void CustomerServed(bool isSatisfied);
    void UpdateClientText();
    // Whether these items, in this order, could still become the order of a waiting customer.
    virtual bool CheckPossibleOrder(const std::vector<std::shared_ptr<Models::IngredientItem>>& trays) const;
    bool HasCustomersEating() const;
    // Pays the piles still waiting and the customers still eating into the level.
    void GetAllCoins();
    void GameOver();
    void DeleteAllCoins();
    void RemoveCustomers();
    // Three more customers after a paid continue, led by the level's first three orders.
    void TryAgain();
    // The new-recipe card's customer: the next order at the third chair.
    void AddCustomerTutorial();
    void AddCustomerTutorial(int orderIndex);

private:
    void Seat(CustomerChairBehaviour& chair);
};

}  // namespace Brisolo::Gameplay
