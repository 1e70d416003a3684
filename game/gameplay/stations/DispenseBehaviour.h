#pragma once
// A self-refilling drink machine: it brews one drink of its ingredient per processing time while
// fewer drinks wait than its upgrade level's slots, and hands the oldest waiting drink to an empty
// tray.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/content/RecipesModel.h"
#include "game/content/StationsModel.h"
#include "game/content/UpgradableLevelInfo.h"
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

enum class DispenseAnimationStates : std::int32_t { Idle = 0, Ready = 1, Using = 2 };

class DispenseBehaviour : public ObjectBehaviour {
    ENGINE_COMPONENT(DispenseBehaviour, ObjectBehaviour)
public:
    static constexpr int kPhysicalSlots = 4;

    std::deque<std::string> beverages;  // ingredient ids of the drinks waiting, oldest first
    float processTime = 30;             // the brewing time left
    bool stopTimer = false;
    Models::StationsModel stationsModel;
    Models::UpgradableLevelInfo upgradableLevelInfo;
    std::vector<engine::Ref<engine::SceneObject>> deliveries;  // the drink shown in each slot, slot 1 first
    std::vector<engine::Ref<engine::SceneObject>> lockers;     // covers of the slots not unlocked
    std::vector<engine::Ref<engine::SceneObject>> deliveryQueue;  // the drinks shown, the latest at the back
    bool clockSet = false;                                        // the tutorial hold was drawn
    bool animSet = false;                                         // the first brewing animation was shown
    bool hasResetedTimer = false;                                 // the first brew was started
    Models::RecipesModel recipeBack;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    void OnStart() override;
    void SetLockedState() override;
    void RemoveItem() override {}
    void Use(const Models::Text& ingredientId) override;

    void ResetTimer();
    bool IsFull();
    void AddBeverage();
    std::optional<std::string> GetNextBeverage();
    void EnqueueDelivery(engine::SceneObject* delivery);
    // slot counts from 1.
    void PlaySlotAnimation(int slot, DispenseAnimationStates state);
    engine::Routine PlayDelayed(std::string stateName, float delay);

private:
    bool TutorialHoldsDrinks() const;
    void ShowLockers();
    void PlayState(const std::string& state);
};

}  // namespace Brisolo::Gameplay
