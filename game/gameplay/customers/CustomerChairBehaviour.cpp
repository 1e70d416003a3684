/*
 * Takes one chair through a customer's visit. The manager hands it an order, the figure is built
 * on a later frame, and AddOrder ties the two together. Taps then try the cook's trays against the
 * order, and once the customer is served a coin pile is built, paid out and cleared with the
 * figure after a delay. Three members mark the stages: seating while the figure loads, customer
 * from AddOrder until RemoveItem, and waitingForCollectCoins from CreateCoin until GetCoins.
 * Prefabs arrive through callbacks, so each callback checks again whether the chair and the level
 * still want them.
 */
#include "game/gameplay/customers/CustomerChairBehaviour.h"

#include <algorithm>
#include <functional>

#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/customers/Coins.h"
#include "game/gameplay/customers/Customer.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/customers/CustomerUI.h"
#include "game/gameplay/decorations/UpgradableItem.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

// These names are the strings given to Invoke in CustomerServed, CustomerLeave and ExitCustomer,
// so renaming a method means changing both places.
ENGINE_REGISTER_COMPONENT(CustomerChairBehaviour) {
    type.Method("CreateCoin", &CustomerChairBehaviour::CreateCoin);
    type.Method("RemoveItem", &CustomerChairBehaviour::RemoveItem);
}

namespace {

// What the daily missions count travels on the bus, as meta code cannot see the kitchen.
void NotifyMissions(NotificationEventsValue value, std::string id) {
    // Without a notification manager the event is dropped. The id travels as a std::string inside
    // the std::any, so a listener has to cast to that type.
    if (auto* bus = Managers::NotificationManager::GetInstance())
        bus->Notify(NotificationEvents::MissionEvents, value, std::any(std::move(id)));
}

// Time between a customer starting to leave and RemoveItem. The chair still counts as taken during
// it, because customer stays set.
constexpr float kRemoveDelay = 1;
constexpr float kTutorialCoinDelay = 0.3f;
// Where the customer sits (its hips on the cushion) and where its coins land, from the chair's centre.
constexpr engine::Vec2 kSeat{0, 0.3f};
constexpr engine::Vec2 kCoinsSpot{0, -0.55f};

bool TutorialActive() {
    const TutorialManager* tutorial = TutorialManager::GetInstance();
    return tutorial && tutorial->IsTutorialActive;
}

// The same ingredient can be a different recipe, or none, depending on its status, so both go into
// the lookup. With no restaurant loaded it returns a default model, which is why callers test
// IsValid.
Models::RecipesModel RecipeOf(const Models::IngredientItem& item) {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants || !restaurants->CurrentRestaurantData()) return {};
    return restaurants->CheckIfRecipeExist(item.ingredientsModel.ingredientId, item.ingredientStatus);
}

engine::SceneObject* BuildPrefab(const std::string& address, engine::SceneObject* parent) {
    engine::DocumentSource* documents = engine::Engine::Current().Service<engine::DocumentSource>();
    // Preset for the case where the service is absent and LoadDocument never gets to fill in a
    // reason.
    std::string error = "no document source";
    std::shared_ptr<const engine::Json> document =
        documents ? documents->LoadDocument(address, error) : nullptr;
    engine::SceneObject* root = document ? engine::InstantiatePrefab(*document, parent) : nullptr;
    if (!root) engine::Log::Error("Customer chair: cannot build {}: {}", address, error);
    return root;
}

// Builds the prefab through the scene system on a later frame (at once in a run without one) and
// hands over what was built, or null.
void BuildLater(const std::string& address, engine::SceneObject* parent,
                std::function<void(engine::SceneObject*)> arrived) {
    auto* scenes = engine::Engine::Current().Service<engine::SceneSystem>();
    // Here the callback runs before BuildLater returns, so callers must set all the state it reads
    // or clears before they call.
    if (!scenes) {
        arrived(BuildPrefab(address, parent));
        return;
    }
    // The address and the callback are stored in the handler because it can run long after this
    // call's arguments are gone.
    scenes->InstantiateAsync(address, parent)
        ->OnCompleted([address, arrived = std::move(arrived)](engine::AsyncOperation& done) {
            // InstantiateAsync finishes with a scene object reference, hence the downcast. The
            // result is read only after Succeeded, and a failure reaches the callback as null so
            // that the caller can still clean up its state.
            const auto& built = static_cast<engine::AsyncResult<engine::Ref<engine::SceneObject>>&>(done);
            engine::SceneObject* object = built.Succeeded() ? built.Result().Get() : nullptr;
            if (!object) engine::Log::Error("Customer chair: cannot build {}", address);
            arrived(object);
        });
}

// Looks through direct children only, and moves the first one with the name. For a chair at (2,
// 1), the seat offset (0, 0.3) puts the part at (2, 1.3). Returns null when no child has the name.
engine::SceneObject* PlacedPart(engine::SceneObject& chair, const char* name, engine::Vec2 offset) {
    for (const auto& child : chair.Children()) {
        if (child->Name() != name) continue;
        child->SetWorldPosition(chair.WorldPosition() + offset);
        return child.get();
    }
    return nullptr;
}

}  // namespace

void CustomerChairBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    ObjectBehaviour::VisitFields(visitor);
    visitor.Field("content", content);
    visitor.Field("coinsSpawnPosition", coinsSpawnPosition);
    visitor.Field("coinEffect", coinEffect);
}

// References already filled from the scene win, and their objects are not moved. The emitter is
// searched for under the coin spot, so that spot has to be resolved first.
void CustomerChairBehaviour::OnStart() {
    if (!content) content.Reset(PlacedPart(gameObject(), "Content", kSeat));
    if (!coinsSpawnPosition) coinsSpawnPosition.Reset(PlacedPart(gameObject(), "CoinsSpaw", kCoinsSpot));
    SetLockedState();
    if (!coinEffect && coinsSpawnPosition)
        coinEffect.Reset(coinsSpawnPosition->GetComponentInChildren<engine::ParticleEmitter>(true));
    DeleteCoins();
}

// The chair is open when its order index is within the unlocked slots: with 2 slots, index 2 opens
// and index 3 locks. Without restaurant data 3 slots are assumed, and a chair with no interactable
// counts as index 1. A locked chair also loses its sprite.
void CustomerChairBehaviour::SetLockedState() {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    const int slots = restaurants && restaurants->CurrentRestaurantData()
                          ? restaurants->GetChairSlotsUnlockedDecorationUpgradable()
                          : 3;
    const int index = interactableObject ? interactableObject->OrderIndex() : 1;
    if (slots < index) {
        Lock();
        if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->sprite = nullptr;
        return;
    }
    UnLock();
    if (auto* picture = gameObject().GetComponent<UpgradableItem>()) picture->UpdateImage();
}

void CustomerChairBehaviour::SetAutoInteraction(bool on) {
    if (interactableObject) interactableObject->SetAutoInteraction(on);
}

void CustomerChairBehaviour::SpawnCostumer(const Models::CustomerOrder& order,
                                           const std::string& figureTemplate) {
    SetAutoInteraction(false);
    // Kept in the chair because the figure may arrive frames later, when AddOrder passes this copy
    // to the customer.
    customerOrder = order;
    const GameplayManager* level = GameplayManager::GetInstance();
    // Remembered so the callback can tell a level that ended during loading from one that had not
    // started when the figure was requested. In the second case the figure is kept.
    const bool levelRan = level && level->IsGameInited();
    // Keeps the manager from picking this chair again during loading, when HasOrder is still
    // false. It must be set before BuildLater, whose callback may run at once and clear it.
    seating = true;
    BuildLater(figureTemplate, content ? content.Get() : &gameObject(),
               [self = engine::Ref<CustomerChairBehaviour>(this), figureTemplate,
                levelRan](engine::SceneObject* figure) {
                   // The chair itself can be gone by the time the figure arrives. The figure then
                   // has no owner and is destroyed here.
                   if (!self) {
                       if (figure) engine::Engine::Current().Destroy(figure);
                       return;
                   }
                   // Cleared before any early return, so a failed or discarded figure doesn't
                   // leave the chair reserved.
                   self->seating = false;
                   if (!figure) return;
                   // The level ended while the figure loaded: nobody is left to serve it.
                   const GameplayManager* now = GameplayManager::GetInstance();
                   if (levelRan && now && !now->IsGameInited() && !TutorialActive()) {
                       engine::Engine::Current().Destroy(figure);
                       return;
                   }
                   self->OnCustomerSpawnned(*figure, figureTemplate);
               });
}

// A prefab without a Customer is destroyed and the chair stays free. Otherwise the figure's UI
// action is wired to the chair's own interaction, so using either leads to the same place.
void CustomerChairBehaviour::OnCustomerSpawnned(engine::SceneObject& figure,
                                                const std::string& figureTemplate) {
    Customer* seated = figure.GetComponent<Customer>();
    if (!seated) {
        engine::Log::Error("Customer chair: {} holds no Customer", figureTemplate);
        engine::Engine::Current().Destroy(&figure);
        return;
    }
    AddOrder(*seated);
    if (CustomerUI* ui = figure.GetComponent<CustomerUI>()) {
        ui->action = [this] {
            if (interactableObject) interactableObject->Interact();
        };
    }
}

// Links chair and customer in both directions before InitCustomer runs, so the customer already
// has its chair when it receives the order. From here on HasOrder is true.
void CustomerChairBehaviour::AddOrder(Customer& newCustomer) {
    customer.Reset(&newCustomer);
    newCustomer.customerChair.Reset(this);
    newCustomer.InitCustomer(customerOrder);
}

// Means the chair is occupied rather than that food is still owed: it stays true while the
// customer eats, waits by the coins and leaves, until RemoveItem resets the reference.
bool CustomerChairBehaviour::HasOrder() const {
    return static_cast<bool>(customer);
}

bool CustomerChairBehaviour::IsEating() const {
    return customer && customer->IsEating();
}

// Requires at least one dish still on the order. A customer with nothing but drinks left is
// therefore not pending here, and CheckBeveragesMatch handles drinks without this test.
bool CustomerChairBehaviour::OrderPending() const {
    return customer && customer->waitingOrder && customer->decidedOrder && !customer->Order().dish.empty();
}

// Tells whether the items are a part of the order, in any sequence. An empty list passes while an
// order is pending. A null or overprocessed item, a drink, or anything the order doesn't list
// makes it fail.
bool CustomerChairBehaviour::CheckPossibleOrder(const Items& trays) const {
    if (!OrderPending()) return false;
    // Working copies, because each match is crossed off. With one dish A ordered, a first A passes
    // and a second A fails, since the list is empty by then.
    std::vector<std::string> dishes = customer->Order().dish;
    std::vector<std::string> toppings = customer->Order().topping;
    const auto take = [](std::vector<std::string>& list, const Models::Text& id) {
        auto found = id ? std::find(list.begin(), list.end(), *id) : list.end();
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    };
    for (const auto& item : trays) {
        if (!item || item->itemOverProcessed) return false;
        const Models::RecipesModel recipe = RecipeOf(*item);
        // An item without a valid recipe is tried as a dish. A recipe with no id matches nothing,
        // as take refuses an empty id.
        const Models::IngredientType type =
            recipe.IsValid() ? recipe.RecipeType() : Models::IngredientType::Dish;
        if (type == Models::IngredientType::Dish && take(dishes, recipe.id)) continue;
        if (type == Models::IngredientType::Topping && take(toppings, recipe.id)) continue;
        return false;
    }
    return true;
}

// Drinks are left out, since this number is compared with trays that carry no beverage.
int CustomerChairBehaviour::GetNumberOfRecipesInOrder() const {
    if (!customer) return 0;
    return static_cast<int>(customer->Order().dish.size() + customer->Order().topping.size());
}

bool CustomerChairBehaviour::CheckIfOrderMatch(const Items& trays) const {
    if (!OrderPending()) return false;
    // A part of an order is not enough here: one dish plus one topping makes 2, so a tray holding
    // just the dish is refused even though CheckPossibleOrder accepts it.
    if (static_cast<int>(trays.size()) != GetNumberOfRecipesInOrder()) return false;
    for (const std::string& dish : customer->Order().dish) {
        const bool found = std::any_of(trays.begin(), trays.end(), [&](const auto& item) {
            if (!item || item->itemOverProcessed) return false;
            const Models::RecipesModel recipe = RecipeOf(*item);
            return recipe.IsValid() && recipe.RecipeType() == Models::IngredientType::Dish &&
                   recipe.id == dish;
        });
        if (!found) return false;
    }
    for (const std::string& topping : customer->Order().topping) {
        bool found = false;
        for (const auto& item : trays) {
            if (!item) continue;
            const Models::RecipesModel recipe = RecipeOf(*item);
            if (recipe.RecipeType() != Models::IngredientType::Topping) continue;
            if (!recipe.IsValid()) return false;
            if (recipe.id == topping) found = true;
        }
        if (!found) return false;
    }
    return true;
}

// One ordered drink on the tray is enough, and dishes still owed don't matter. An order without
// drinks gives false.
bool CustomerChairBehaviour::CheckBeveragesMatch(const Items& trays) const {
    if (!customer) return false;
    for (const std::string& drink : customer->Order().beverage) {
        for (const auto& item : trays) {
            if (!item) continue;
            const Models::RecipesModel recipe = RecipeOf(*item);
            if (recipe.IsValid() && recipe.RecipeType() == Models::IngredientType::Beverage &&
                recipe.id == drink)
                return true;
        }
    }
    return false;
}

void CustomerChairBehaviour::DispatchOnDishDelivered(const Items& ingredientList) {
    for (const auto& item : ingredientList)
        if (item)
            NotifyMissions(NotificationEventsValue::DishDelivered,
                           item->ingredientsModel.ingredientId.value_or(""));
}

// A tray with a beverage is judged by its drinks alone and sends no DishDelivered events; other
// trays must match the dishes and toppings. Both checks return false without a customer, so the
// pointer is valid at ReceiveItem.
bool CustomerChairBehaviour::GetOrder(CharacterTray& tray) {
    const Items& items = tray.GetTrayContents();
    if (!tray.HasBeverage()) {
        if (!CheckIfOrderMatch(items)) return false;
        DispatchOnDishDelivered(items);
    } else if (!CheckBeveragesMatch(items)) {
        return false;
    }
    customer->ReceiveItem(tray);
    return true;
}

void CustomerChairBehaviour::Use(const Models::Text& ingredientId) {
    ObjectBehaviour::Use(ingredientId);
    // A tap on the chair collects its waiting pile, tutorial or not.
    if (waitingForCollectCoins) GetCoins();
    // Collecting coins leaves the customer set until RemoveItem, so a tap that has just paid still
    // gets this far. The guard stops trays being offered to someone undecided or already served.
    if (!customer || !customer->waitingOrder || !customer->decidedOrder || customer->receivedOrder) return;
    Character* cook = Character::GetInstance();
    if (!cook) return;
    for (const auto& tray : cook->GetAllTrays()) {
        if (!tray || tray->IsEmpty() || !GetOrder(*tray)) continue;
        // The tray is emptied only after the customer has accepted it, and the return limits one
        // tap to one tray. The order is then read as ReceiveItem left it: no dishes and no drinks
        // remaining means served, which GetAllCoins uses to pay customers who have no pile yet.
        tray->ClearTray();
        hasBeenServed = customer && customer->Order().dish.empty() && customer->Order().beverage.empty();
        return;
    }
}

// Leads to CreateCoin, at once in normal play. In a tutorial the finished interaction is announced
// first and the coins follow 0.3 seconds later.
void CustomerChairBehaviour::CustomerServed() {
    if (TutorialActive()) {
        if (auto* bus = Managers::NotificationManager::GetInstance())
            bus->Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent,
                        std::any(TutorialProbe(EStepType::WaitForInteractionFinish, "customerChair", 2)));
        Invoke("CreateCoin", kTutorialCoinDelay);
    } else {
        CreateCoin();
    }
    hasBeenServed = false;
}

void CustomerChairBehaviour::CreateCoin() {
    const GameplayManager* level = GameplayManager::GetInstance();
    const bool tutorial = TutorialActive();
    // Checked here as well because the call may come from a delayed Invoke, after the level has
    // stopped. A tutorial may run without a started level.
    if (!(level && level->IsGameInited()) && !tutorial) return;
    const bool coinRain = level && level->PowerUpCoinRainModifier() != 1.0f;
    // Set before the pile exists, so a tap or the final sweep can already collect while it loads.
    waitingForCollectCoins = true;
    const CustomerManager* manager = CustomerManager::GetInstance();
    // Read before Leave and handed through the callback, so the pile and the happy count use the
    // mood at serving time even if the customer changes or disappears meanwhile.
    const CustomerState mood = customer ? customer->customerState : CustomerState::None;
    if (customer) customer->Leave();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    NotifyMissions(NotificationEventsValue::CustomerServed,
                   restaurants ? restaurants->CurrentRestaurantId() : std::string());
    // Without a manager there is no pile prefab to build, but the flag is already set and a tap on
    // the chair can still collect.
    if (!manager) return;
    BuildLater(manager->coinsReference, coinsSpawnPosition ? coinsSpawnPosition.Get() : &gameObject(),
               [self = engine::Ref<CustomerChairBehaviour>(this), mood, tutorial,
                rain = !tutorial && coinRain](engine::SceneObject* pile) {
                   if (self)
                       self->OnCoinsSpawnned(pile, mood, tutorial, rain);
                   else if (pile)
                       engine::Engine::Current().Destroy(pile);
               });
}

// The customer joins the served count when the pile arrives or fails to build, not when the coins
// are collected. Since that count can end the level, piles may still be lying uncollected at that
// moment.
void CustomerChairBehaviour::OnCoinsSpawnned(engine::SceneObject* pile, CustomerState mood, bool tutorial,
                                             bool coinRain) {
    // Counted even without a pile, or the level would wait for this customer for ever.
    if (CustomerManager* counter = CustomerManager::GetInstance())
        counter->CustomerServed(mood == CustomerState::Happy);
    if (!pile) return;
    if (!waitingForCollectCoins) {  // collected (a chair tap, the end-of-level sweep) before it arrived
        engine::Engine::Current().Destroy(pile);
        return;
    }
    customerCoins.Reset(pile->GetComponent<Coins>());
    if (customerCoins) {
        customerCoins->ShowCoin(mood, coinRain);
        if (tutorial)
            customerCoins->AddActionToButton([this] { TutorialUse(); });
        else
            customerCoins->AddActionToButton([this] { GetCoins(); });
    }
    SetAutoInteraction(true);
}

// Payment and experience are read from the customer, so this has to run before RemoveItem clears
// it. It does not need a pile: GetAllCoins also calls it for a served customer whose coins have
// not been created.
void CustomerChairBehaviour::GetCoins() {
    GameplayManager* level = GameplayManager::GetInstance();
    if (!customer || !level) return;
    SetAutoInteraction(false);
    waitingForCollectCoins = false;
    const float rain = level->PowerUpCoinRainModifier();
    // A modifier of 0 counts as 1: a payment of 20 gives 40 with modifier 2, and 20 with modifier
    // 0 or 1.
    level->AddCoins(customer->Payment() * (rain == 0 ? 1.0f : rain));
    level->AddXP(customer->Xp());
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound("kSFXCollectCoin");
    if (coinEffect) coinEffect->Play();
    if (customerCoins) engine::Engine::Current().Destroy(&customerCoins->gameObject());
    customerCoins.Reset();
    ExitCustomer();
    if (auto* bus = Managers::NotificationManager::GetInstance(); bus && interactableObject)
        bus->Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent,
                    std::any(TutorialProbe(EStepType::GetCoin, interactableObject->ObjectType(),
                                           interactableObject->OrderIndex())));
}

void CustomerChairBehaviour::TutorialUse() {
    if (!TutorialActive()) {
        GetCoins();
        return;
    }
    const TutorialStep* step = TutorialManager::GetInstance()->GetCurrentStep();
    // The tap is ignored only when both tests fail. An InteractObject step passes whatever its
    // object, and a step of another type passes if its object is customerChair. Collecting then
    // happens through Use, which pays when coins are waiting.
    if (!step || (step->tutorialStepType != EStepType::InteractObject && step->objectId != "customerChair"))
        return;
    Use(std::nullopt);
    if (auto* bus = Managers::NotificationManager::GetInstance(); bus && interactableObject)
        bus->Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent,
                    std::any(TutorialProbe(EStepType::InteractObject, interactableObject->ObjectType(),
                                           interactableObject->OrderIndex())));
}

// Counts the customer as exited, which brings the manager closer to the total that ends the level.
// An empty chair returns early and adds nothing.
void CustomerChairBehaviour::CustomerLeave() {
    if (!customer) return;
    customer->Leave();
    if (CustomerManager* manager = CustomerManager::GetInstance()) ++manager->customersExited;
    Invoke("RemoveItem", kRemoveDelay);
}

// Same departure without touching customersExited, so a customer already counted as served isn't
// counted a second time.
void CustomerChairBehaviour::ExitCustomer() {
    if (!customer) return;
    customer->Leave();
    Invoke("RemoveItem", kRemoveDelay);
}

// Resetting customer is what frees the chair for the next arrival. A pile still present goes too,
// unpaid.
void CustomerChairBehaviour::RemoveItem() {
    if (customer) engine::Engine::Current().Destroy(&customer->gameObject());
    DeleteCoins();
    customer.Reset();
}

void CustomerChairBehaviour::DeleteCoins() {
    if (customerCoins) engine::Engine::Current().Destroy(&customerCoins->gameObject());
    customerCoins.Reset();
}

}  // namespace Brisolo::Gameplay
