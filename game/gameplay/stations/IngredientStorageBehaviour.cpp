/*
 * Gives out one ingredient without limit or timer. OnStart looks up the station and its upgrade
 * data, applies the lock rule and then requests the pictures, in that order because each step
 * reads what the earlier ones set. Use builds a new item on each call and takes one of two paths:
 * a topping is added to food already on a tray, and anything else needs an empty tray.
 */
#include "game/gameplay/stations/IngredientStorageBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/content/ContentEnums.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/StationClock.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(IngredientStorageBehaviour) {}

void IngredientStorageBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    ObjectBehaviour::VisitFields(visitor);
    visitor.Field("plateSprite", plateSprite);
    visitor.Field("ingredientSprite", ingredientSprite);
}

void IngredientStorageBehaviour::OnStart() {
    if (const auto* restaurants = Managers::RestaurantManager::GetInstance()) {
        // A station without an interactable object is looked up with an empty type.
        const std::string type = interactableObject ? interactableObject->ObjectType() : std::string();
        stationsModel = restaurants->GetStationsByType(type);
        upgradableLevelInfo = restaurants->GetUpgradableInfoByIngredient(stationsModel.ingredientId);
    }
    SetLockedState();
    LoadSprites();
}

void IngredientStorageBehaviour::SetLockedState() {
    const bool unlocked = ApplyLockRule(StationLockRule::TypeOnly, LockInputs(stationsModel.ingredientId));
    if (animator) animator->SetTrigger(unlocked ? "idle" : "locked");
}

void IngredientStorageBehaviour::LoadSprites() {
    GameplayManager* level = GameplayManager::GetInstance();
    if (!level) return;
    const Models::Text& image = upgradableLevelInfo.upgradableImageName;
    // The ingredient picture is requested only for an unlocked station with valid upgrade data. A
    // name that is absent, empty or "0" counts as no picture. The plate below is requested even
    // while the station is locked.
    if (!isLocked && upgradableLevelInfo.IsValid() && ingredientSprite &&
        Models::IsPresentAndNotEmpty(image) && *image != "0") {
        level->GetIngredientStationSprite(image, [self = engine::Ref<IngredientStorageBehaviour>(this)](
                                                     std::shared_ptr<const engine::Sprite> sprite) {
            // The Ref is tested because the sprite may arrive after the station is gone.
            if (self) self->LoadImage(std::move(sprite));
        });
    }
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (plateSprite && restaurants) {
        level->GetIngredientStationSprite(restaurants->GetPlateImage(stationsModel.ingredientId),
                                          [self = engine::Ref<IngredientStorageBehaviour>(this)](
                                              std::shared_ptr<const engine::Sprite> sprite) {
                                              if (self) self->LoadPlateImage(std::move(sprite));
                                          });
    }
}

void IngredientStorageBehaviour::LoadImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (ingredientSprite) ingredientSprite->sprite = std::move(sprite);
}

void IngredientStorageBehaviour::LoadPlateImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (plateSprite) plateSprite->sprite = std::move(sprite);
}

void IngredientStorageBehaviour::Use(const Models::Text& ingredientId) {
    ObjectBehaviour::Use(ingredientId);
    Character* cook = Character::GetInstance();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!cook || !restaurants) return;
    auto item = restaurants->GetIngredientItem(stationsModel.ingredientId);
    if (item->ingredientsModel.ingredientTypeEnum == Models::IngredientType::Topping) {
        // A topping goes only onto food that can still become an order, never onto an empty tray.
        for (const auto& tray : cook->GetAllTrays()) {
            // The first tray that fits gets the topping. With an empty first tray and fitting food
            // on the second and third, it goes to the second.
            if (tray && tray->IsNotEmpty() && tray->CanBecomeOrder(*item)) {
                // The item is moved away here, so the loop has to end at once; another pass would
                // read an empty pointer.
                tray->InsertItem(std::move(item));
                return;
            }
        }
        // With no fitting tray the topping is dropped silently. Neither topping path reaches the
        // sound or the tutorial probe below.
        return;
    }
    // With every tray taken the tap ends here, and the item just built is discarded.
    if (!cook->HasEmptyTray()) return;
    // The item starts with no processing steps behind it.
    item->processCount = 0;
    PlayStationSound("kSFXItemGet");
    cook->ReceiveItem(std::move(item));
    engine::Log::Debug("Interaction Finished: <color=yellow>{}</color>",
                       interactableObject ? interactableObject->ObjectType() : std::string());
    // Sent only after the cook has received the item, so a refused tap does not finish a tutorial
    // step.
    PublishTutorialProbe(EStepType::WaitForInteractionFinish);
}

}  // namespace Brisolo::Gameplay
