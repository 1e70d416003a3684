#pragma once
// A customer chair: seats the customers the manager sends, hands the cook's matching trays to the
// seated customer, leaves the coin pile when the customer has eaten and pays it out on a tap. The
// chair opens with the restaurant's chair upgrade.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Event.h"
#include "game/content/CustomerOrder.h"
#include "game/gameplay/customers/Coins.h"
#include "game/gameplay/customers/Customer.h"
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

class CharacterTray;

class CustomerChairBehaviour : public ObjectBehaviour {
    ENGINE_COMPONENT(CustomerChairBehaviour, ObjectBehaviour)
public:
    using Items = std::vector<std::shared_ptr<Models::IngredientItem>>;

    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> coinsSpawnPosition;
    engine::Ref<engine::ParticleEmitter> coinEffect;
    engine::Ref<Customer> customer;
    Models::CustomerOrder customerOrder;
    engine::Ref<Coins> customerCoins;
    bool waitingForCollectCoins = false;
    bool hasBeenServed = false;
    // A figure is on its way: the chair counts as free but is kept for it.
    bool seating = false;

    bool WaitingForCollectCoins() const { return waitingForCollectCoins; }
    bool HasBeenServed() const { return hasBeenServed; }

    void VisitFields(engine::FieldVisitor& visitor) override;

    void SpawnCostumer(const Models::CustomerOrder& order, const std::string& figureTemplate);
    void OnCustomerSpawnned(engine::SceneObject& figure, const std::string& figureTemplate);
    void AddOrder(Customer& newCustomer);
    bool HasOrder() const;
    bool IsEating() const;
    bool CheckPossibleOrder(const Items& trays) const;
    bool GetOrder(CharacterTray& tray);
    bool CheckIfOrderMatch(const Items& trays) const;
    bool CheckBeveragesMatch(const Items& trays) const;
    int GetNumberOfRecipesInOrder() const;
    void CustomerServed();
    void CreateCoin();
    void OnCoinsSpawnned(engine::SceneObject* pile, CustomerState mood, bool tutorial, bool coinRain);
    void GetCoins();
    // The pile's tap during a tutorial: it collects only when the current step lets it.
    void TutorialUse();
    void CustomerLeave();
    void RemoveCustomers() { CustomerLeave(); }
    void ExitCustomer();
    void DeleteCoins();

    void OnStart() override;
    void SetLockedState() override;
    void RemoveItem() override;
    void Use(const Models::Text& ingredientId) override;

private:
    bool OrderPending() const;
    void SetAutoInteraction(bool on);
    static void DispatchOnDishDelivered(const Items& ingredientList);
};

}  // namespace Brisolo::Gameplay
