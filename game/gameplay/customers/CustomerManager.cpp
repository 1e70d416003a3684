/*
 * Feeds the level's queued orders to free chairs on a random timer and counts how each visit ends.
 * StartManager loads the orders and delays, but arrivals wait until StartCustomerSpawn or TryAgain
 * turns them on. Update then seats customers and ends the level once served and exited customers
 * together reach the total. The chairs report back by calling CustomerServed or raising
 * customersExited.
 */
#include "game/gameplay/customers/CustomerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/gameplay/customers/CustomerChairBehaviour.h"
#include "game/gameplay/level/GameplayManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(CustomerManager) {}

namespace {

engine::Random& Randomness() {
    if (engine::Random* random = engine::Engine::Current().Service<engine::Random>()) return *random;
    // Static so that its sequence continues from call to call; a new generator with the same seed
    // would repeat its first value.
    static engine::Random fallback(0x6375);  // only bare test engines lack the service
    return fallback;
}

}  // namespace

void CustomerManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("customersAssetsReference", customersAssetsReference);
    visitor.Field("coinsReference", coinsReference);
}

// Resets everything for a new run. The orders are copied into the queue, so popping them leaves
// the level's own list whole for TryAgain. With no orders the total is 0, and the next unpaused
// Update ends the level at once.
void CustomerManager::StartManager() {
    chairs.clear();
    for (CustomerChairBehaviour* chair :
         engine::Engine::Current().FindObjectsOfType<CustomerChairBehaviour>())
        chairs.emplace_back(chair);
    orders.clear();
    const GameplayManager* level = GameplayManager::GetInstance();
    if (level) {
        for (const Models::CustomerOrder& order : level->Level().customerOrder) orders.push_back(order);
        const auto& season = level->SeasonModel().seassonCustomerParameter;
        customerSpawnMinDelay = static_cast<float>(season.customerSpawnMinDelay);
        customerSpawnMaxDelay = static_cast<float>(season.customerSpawnMaxDelay);
        customerSpawnFirstDelay = static_cast<float>(season.customerSpawnFirstDelay);
        customerItemDeliverBonusPercentage = season.customerItemDeliverBonusPercentage;
    }
    spawTime = customerSpawnFirstDelay;
    customersHappy = customersExited = customersServed = 0;
    totalCustomers = static_cast<int>(orders.size());
    gameOver = false;
    spawCustomer = false;
    UpdateClientText();
    gameStarted = true;
}

void CustomerManager::Update() {
    GameplayManager* level = GameplayManager::GetInstance();
    if ((level && level->IsPaused()) || !gameStarted || gameOver) return;
    // Tested before the spawn switch, so the level can end with arrivals off. With 10 customers, 8
    // served and 2 exited end it.
    if (customersExited + customersServed == totalCustomers) {
        spawCustomer = false;
        // Set before the level is told, so a TryAgain made during that call isn't overwritten
        // afterwards.
        gameOver = true;
        if (level) level->GameOver(true);
        return;
    }
    if (!spawCustomer) return;
    spawTime -= engine::Time::DeltaTime();
    if (spawTime < 0) {
        AddCustomer();
        // The timer restarts even if no chair was free, so a full room means waiting another whole
        // delay.
        spawTime = Randomness().Range(customerSpawnMinDelay, customerSpawnMaxDelay);
    }
}

// Callers must make sure the queue isn't empty. The order is copied because pop_front destroys the
// front element.
void CustomerManager::Seat(CustomerChairBehaviour& chair) {
    const Models::CustomerOrder order = orders.front();
    orders.pop_front();
    chair.SpawnCostumer(order, customersAssetsReference.GetRandomCustomer(Randomness()));
}

// Takes the first open, empty and unreserved chair in list order. One call seats at most one
// customer.
void CustomerManager::AddCustomer() {
    for (const auto& chair : chairs) {
        if (!chair || chair->IsLocked() || chair->HasOrder() || chair->seating) continue;
        if (!orders.empty()) Seat(*chair);
        return;
    }
}

// Picks the chair by its place in the list, while the overload below goes by OrderIndex. The lock
// state is not tested here.
void CustomerManager::AddCustomerTutorial() {
    constexpr std::size_t kCardChair = 2;
    if (orders.empty() || chairs.size() <= kCardChair || !chairs[kCardChair]) {
        engine::Log::Warning("Tutorial customer not seated: {}",
                             orders.empty() ? "no order is queued" : "the scene has fewer than three chairs");
        return;
    }
    // A second figure on a taken chair would orphan the first.
    if (chairs[kCardChair]->HasOrder() || chairs[kCardChair]->seating) {
        engine::Log::Warning("Tutorial customer not seated: the third chair is taken");
        return;
    }
    Seat(*chairs[kCardChair]);
}

// Does nothing when the matching chair is locked, taken or absent; the order then stays in the
// queue.
void CustomerManager::AddCustomerTutorial(int orderIndex) {
    if (orders.empty()) return;
    for (const auto& chair : chairs) {
        if (!chair || chair->IsLocked() || chair->HasOrder() || chair->seating ||
            !chair->interactableObject || chair->interactableObject->OrderIndex() != orderIndex)
            continue;
        engine::Log::Debug("<color=yellow> Tutorial Spawn customer step: {}</color>",
                           chair->interactableObject->ObjectType());
        Seat(*chair);
        return;
    }
}

void CustomerManager::CustomerServed(bool isSatisfied) {
    if (isSatisfied) ++customersHappy;
    ++customersServed;
    UpdateClientText();
}

// Passes running totals to the HUD, not increments.
void CustomerManager::UpdateClientText() {
    const GameplayManager* level = GameplayManager::GetInstance();
    if (GameplayHUD* hud = level ? level->GetGameplayHUD() : nullptr) {
        hud->AddCustomerServed(customersServed);
        hud->AddCustomerHappy(customersHappy);
    }
}

bool CustomerManager::CheckPossibleOrder(
    const std::vector<std::shared_ptr<Models::IngredientItem>>& trays) const {
    for (const auto& chair : chairs)
        if (chair && chair->HasOrder() && chair->CheckPossibleOrder(trays)) return true;
    return false;
}

bool CustomerManager::HasCustomersEating() const {
    for (const auto& chair : chairs)
        if (chair && chair->IsEating()) return true;
    return false;
}

void CustomerManager::GetAllCoins() {
    for (const auto& chair : chairs)
        if (chair && (chair->WaitingForCollectCoins() || chair->HasBeenServed())) chair->GetCoins();
}

// Piles are paid first, while their customers are still seated. RemoveCustomers merely starts the
// delayed removal, so any remaining piles are deleted directly.
void CustomerManager::GameOver() {
    for (const auto& chair : chairs)
        if (chair && chair->WaitingForCollectCoins()) chair->GetCoins();
    for (const auto& chair : chairs)
        if (chair) chair->RemoveCustomers();
    DeleteAllCoins();
}

void CustomerManager::DeleteAllCoins() {
    for (const auto& chair : chairs)
        if (chair) chair->DeleteCoins();
}

void CustomerManager::RemoveCustomers() {
    // Stops Update first, so the exits counted below can't trigger the end of the level.
    gameStarted = false;
    for (const auto& chair : chairs)
        if (chair) chair->RemoveCustomers();
}

void CustomerManager::TryAgain() {
    const GameplayManager* level = GameplayManager::GetInstance();
    int added = 0;
    if (level) {
        const auto& list = level->Level().customerOrder;
        // Adds up to three orders behind any still queued; a level with two orders adds two.
        for (std::size_t i = 0; i < list.size() && i < 3; ++i, ++added) orders.push_back(list[i]);
    }
    spawTime = customerSpawnMaxDelay;
    spawCustomer = true;
    gameOver = false;
    // The counts are not reset, so the total grows instead: 10 finished out of 10 becomes 10 out
    // of 13, and three more must finish.
    totalCustomers += added;
}

}  // namespace Brisolo::Gameplay
