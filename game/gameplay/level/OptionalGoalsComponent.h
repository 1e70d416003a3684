#pragma once
// The icons of a level's optional goals (no food thrown away, no burnt food, no angry customer, a
// number of customers served at top mood): in the level display before the result, and on the
// level screens with the result of a finished level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/LevelObjectives.h"
#include "game/gameplay/level/GoalComponent.h"
#include "game/progression/records/LevelSaveData.h"

namespace Brisolo {

class OptionalGoalsComponent : public engine::Component {
    ENGINE_COMPONENT(OptionalGoalsComponent, engine::Component)
public:
    engine::Ref<GoalComponent> noTrash;
    engine::Ref<GoalComponent> noBurnedFood;
    engine::Ref<GoalComponent> noBadHumor;
    engine::Ref<GoalComponent> greateService;

    void VisitFields(engine::FieldVisitor& visitor) override;
    // Shows one icon per goal the objectives set; with `endGame` each is marked from the record.
    void InitGoals(bool endGame, const Models::LevelObjectives& objectives,
                   const Managers::LevelSaveData* record);
};

}  // namespace Brisolo
