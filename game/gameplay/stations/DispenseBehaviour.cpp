/*
 * Runs a brewing loop around a queue of waiting drinks. Update counts processTime down; when it
 * drops below zero, AddBeverage queues a drink, shows its picture and calls ResetTimer, which
 * starts the next brew unless the machine is locked or full. Use takes a drink through
 * GetNextBeverage and calls ResetTimer again for the freed slot. The number of waiting drinks
 * decides both the next picture and the slot animation, so the queue must change before ResetTimer
 * runs.
 */
#include "game/gameplay/stations/DispenseBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/InteractionCheck.h"
#include "game/gameplay/stations/StationClock.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(DispenseBehaviour) {}

namespace {

// The first season's fifth level starts with one drink ready.
constexpr int kDrinkReadySeason = 0;
// Seasons and levels count from zero, so 4 is the fifth level.
constexpr int kDrinkReadyLevel = 4;

}  // namespace

void DispenseBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    ObjectBehaviour::VisitFields(visitor);
    visitor.Field("deliveries", deliveries);
    visitor.Field("lockers", lockers);
}

void DispenseBehaviour::Start() {
    // Slot pictures set in the scene are kept. Others are built before the base start, so whatever
    // that runs already finds them.
    if (deliveries.empty()) BuildSlotPictures();
    ObjectBehaviour::Start();
}

void DispenseBehaviour::BuildSlotPictures() {
    const auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
    const engine::Vec2 body = box ? box->size : engine::Vec2{1, 1};
    const engine::Vec2 centre = box ? box->offset : engine::Vec2{};
    const auto* machine = gameObject().GetComponent<engine::SpriteRenderer>();
    for (int slot = 0; slot < kPhysicalSlots; ++slot) {
        engine::SceneObject& cup =
            engine::Engine::Current().CreateObject("Slot" + std::to_string(slot + 1), &gameObject());
        // The four cups stand at -0.3, -0.1, 0.1 and 0.3 of the body's width from its centre. On a
        // body 2 wide, slot 1 sits 0.6 to the left.
        cup.transform.localPosition = {centre.x + body.x * (-0.3f + 0.2f * static_cast<float>(slot)),
                                       centre.y - body.y * 0.3f, 0};
        cup.transform.localScale = {0.45f, 0.45f};
        auto* display = cup.AddComponent<engine::SpriteRenderer>();
        if (machine) {
            display->sortingLayerName = machine->sortingLayerName;
            // One step above the machine's own order in the same layer, so the cup is drawn in
            // front of it.
            display->sortingOrder = machine->sortingOrder + 1;
        }
        cup.SetActive(false);
        deliveries.emplace_back(&cup);
    }
}

void DispenseBehaviour::OnStart() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (restaurants) {
        const std::string type = interactableObject ? interactableObject->ObjectType() : std::string();
        stationsModel = restaurants->GetStationsByType(type);
        upgradableLevelInfo = restaurants->GetUpgradableInfoByCurrentLevel(stationsModel.upgradable);
        // Shows in the log that an upgrade reached the kitchen.
        engine::Log::Info("Station {} processes in {} s", gameObject().Name(),
                          upgradableLevelInfo.processTime);
    }
    beverages.clear();
    // GetNextBeverage hides only pictures that are in this queue, so those still shown must be
    // hidden before the queue is cleared.
    for (const auto& shown : deliveryQueue) {
        if (shown) shown->SetActive(false);
    }
    deliveryQueue.clear();
    SetLockedState();
    ShowLockers();
    if (restaurants && restaurants->CurrentSeason() == kDrinkReadySeason &&
        restaurants->CurrentLevel() == kDrinkReadyLevel) {
        // The ready drink needs the station's ingredient and an emptied queue, so it is added
        // after both are set up.
        HideCronometer();
        AddBeverage();
        engine::Log::Debug("Coffe tutorial.");
    }
    const GameplayManager* level = GameplayManager::GetInstance();
    recipeBack = level ? level->HasTutorialInThisLevel() : Models::RecipesModel{};
    // On a level with a tutorial recipe the first brew is left to Update, which can hold it back
    // until the tutorial allows drinks.
    if (!recipeBack.IsValid()) ResetTimer();
}

void DispenseBehaviour::SetLockedState() {
    const bool unlocked = ApplyLockRule(StationLockRule::TypeOnly, LockInputs());
    if (animator) animator->SetTrigger(unlocked ? "idle" : "slot1-idle");
}

void DispenseBehaviour::ShowLockers() {
    if (isLocked) PlaySlotAnimation(1, DispenseAnimationStates::Idle);
    // With 3 slots unlocked one cover is left, so only lockers[0] shows; with 1 unlocked, lockers
    // 0 to 2 show. A locked machine shows every cover.
    const int covered = kPhysicalSlots - upgradableLevelInfo.slotsUnlocked;
    for (std::size_t i = 0; i < lockers.size(); ++i) {
        if (lockers[i]) lockers[i]->SetActive(isLocked || static_cast<int>(i) < covered);
    }
}

// Sets the full brewing time and clears stopTimer even when no brew can start; Update checks the
// lock and the free slots itself before it counts down.
void DispenseBehaviour::ResetTimer() {
    processTime = static_cast<float>(upgradableLevelInfo.processTime);
    stopTimer = false;
    if (isLocked || IsFull()) return;
    // The drink being brewed goes behind those waiting: with two waiting, slot 3 is animated.
    PlaySlotAnimation(static_cast<int>(beverages.size()) + 1, DispenseAnimationStates::Using);
    ShowCronometer(false);
    if (LevelRuns()) PlayStationSound("kSFXCoffeeMachineStart");
}

// More than a test: a full machine is also put into its idle animation. With no slots unlocked it
// counts as full even when empty.
bool DispenseBehaviour::IsFull() {
    if (static_cast<int>(beverages.size()) < upgradableLevelInfo.slotsUnlocked) return false;
    PlaySlotAnimation(1, DispenseAnimationStates::Idle);
    return true;
}

bool DispenseBehaviour::TutorialHoldsDrinks() const {
    const TutorialManager* tutorial = TutorialManager::GetInstance();
    return recipeBack.IsValid() && tutorial && tutorial->IsTutorialActive && !tutorial->CanDispenseBeverage();
}

void DispenseBehaviour::Update() {
    if (stopTimer || StationTimersHeld()) return;
    if (isLocked || IsFull()) return;
    if (const GameplayManager* level = GameplayManager::GetInstance())
        recipeBack = level->HasTutorialInThisLevel();
    if (TutorialHoldsDrinks()) {
        // The held look is drawn once. The return below keeps the countdown standing for as long
        // as the tutorial holds.
        if (!clockSet) {
            clockSet = true;
            UpdateCronometer(false, processTime, static_cast<float>(upgradableLevelInfo.processTime));
            PlaySlotAnimation(1, DispenseAnimationStates::Idle);
            HideCronometer();
        }
        return;
    }
    // After a hold from the start of the level, this is where the first brew gets its full time.
    if (!hasResetedTimer) {
        hasResetedTimer = true;
        ResetTimer();
    }
    if (!animSet) {
        animSet = true;
        ShowCronometer(false);
        PlaySlotAnimation(1, DispenseAnimationStates::Using);
    }
    processTime -= StationFrameTime();
    UpdateCronometer(false, processTime, static_cast<float>(upgradableLevelInfo.processTime));
    // The drink is done only below zero: 0.01 s left and a frame of 0.02 s gives -0.01 and
    // finishes it, while exactly zero waits one more frame.
    if (processTime >= 0) return;
    if (LevelRuns()) PlayStationSound("kSFXCoffeeMachineReady");
    stopTimer = true;
    // The dial is hidden before AddBeverage, because the ResetTimer inside it shows the dial again
    // when another slot is free. The same call clears stopTimer.
    HideCronometer();
    AddBeverage();
    PublishTutorialProbe(EStepType::WaitForInteractionFinish);
}

void DispenseBehaviour::AddBeverage() {
    // Counted before the push, so it is the index of the next free picture: with two drinks
    // waiting, deliveries[2] is slot 3. Beyond the last picture the drink is queued without one.
    const std::size_t waiting = beverages.size();
    EnqueueDelivery(waiting < deliveries.size() ? deliveries[waiting].Get() : nullptr);
    beverages.push_back(stationsModel.ingredientId.value_or(""));
    ResetTimer();
}

void DispenseBehaviour::EnqueueDelivery(engine::SceneObject* delivery) {
    if (!delivery) return;
    deliveryQueue.emplace_back(delivery);
    delivery->SetActive(true);
    auto* display = delivery->GetComponent<engine::SpriteRenderer>();
    GameplayManager* level = GameplayManager::GetInstance();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    // The slot is already queued and active here, so a failed lookup leaves out only its picture
    // and the drink still counts.
    if (!display || !level || !restaurants) return;
    const auto drink = restaurants->GetIngredientItem(stationsModel.ingredientId);
    const Models::Text name =
        drink->ingredientsModel.GetIngredientImageName(stationsModel.ingredientId, drink->ingredientStatus);
    if (!name) return;
    // The callback holds a Ref and tests it, as the sprite may arrive when the renderer is no
    // longer there.
    level->GetIngredientSprite(name, [shown = engine::Ref<engine::SpriteRenderer>(display)](
                                         std::shared_ptr<const engine::Sprite> sprite) {
        if (shown) shown->sprite = std::move(sprite);
    });
}

std::optional<std::string> DispenseBehaviour::GetNextBeverage() {
    if (beverages.empty()) return std::nullopt;
    // The drink leaves from the front but the picture from the back, so the pictures shown stay
    // packed from slot 1. With three waiting, slot 3 goes dark and the next brew fills it again.
    // The queue is tested on its own because a drink can be waiting without a picture.
    if (!deliveryQueue.empty()) {
        if (deliveryQueue.back()) deliveryQueue.back()->SetActive(false);
        deliveryQueue.pop_back();
    }
    std::string oldest = beverages.front();
    beverages.pop_front();
    return oldest;
}

void DispenseBehaviour::Use(const Models::Text& ingredientId) {
    ObjectBehaviour::Use(ingredientId);
    Character* cook = Character::GetInstance();
    // The tray is checked before a drink is taken; otherwise the drink would leave the queue with
    // nowhere to go.
    if (!cook || !cook->HasEmptyTray()) return;
    if (const std::optional<std::string> drink = GetNextBeverage()) {
        const auto* restaurants = Managers::RestaurantManager::GetInstance();
        auto item =
            restaurants ? restaurants->GetIngredientItem(*drink) : std::make_shared<Models::IngredientItem>();
        item->processCount = 0;
        cook->ReceiveItem(std::move(item));
        PlayStationSound("kSFXItemGet");
        ResetTimer();
        return;
    }
    // Nothing is ready: the click is reported as failed at the station's position, with z set to
    // 0.
    auto* bus = Managers::NotificationManager::GetInstance();
    if (!bus || !interactableObject) return;
    const engine::Vec3 at = interactableObject->Position();
    bus->Notify(NotificationEvents::GameEvents, NotificationEventsValue::InteractableClick,
                std::any(InteractionCheck{false, {at.x, at.y, 0}, ""}));
}

void DispenseBehaviour::PlayState(const std::string& state) {
    // IsFull asks for the idle state every frame while the machine is full, so a state already
    // playing must not be restarted. States the animator lacks are skipped.
    if (!animator || !animator->HasState(state) || animator->IsInState(state)) return;
    animator->Play(state);
}

void DispenseBehaviour::PlaySlotAnimation(int slot, DispenseAnimationStates state) {
    if (!animator) return;
    const std::string prefix = "slot" + std::to_string(slot);
    switch (state) {
        case DispenseAnimationStates::Using:
            PlayState(prefix + "-start_using");
            StartRoutine(PlayDelayed(prefix + "-using", animator->CurrentStateLength()));
            break;
        case DispenseAnimationStates::Ready:
            PlayState(prefix + "-ready_idle");
            break;
        case DispenseAnimationStates::Idle:
            PlayState(prefix + "-idle");
            break;
    }
}

// The name is taken by value: the caller passes a temporary, and the routine still needs the text
// after its wait.
engine::Routine DispenseBehaviour::PlayDelayed(std::string stateName, float) {
    // The start clip is short: the brewing loop follows after a tenth of a second whatever its length.
    co_await engine::Seconds(0.1);
    PlayState(stateName);
}

}  // namespace Brisolo::Gameplay
