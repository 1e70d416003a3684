/*
 * Compares a level's objectives with its finished record and hands each goal icon a ready verdict.
 * InitGoals works out the verdicts, and Show switches the icon's object on or off before passing
 * them to GoalComponent::Init.
 */
#include "game/gameplay/level/OptionalGoalsComponent.h"

#include "engine/core/SceneObject.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(OptionalGoalsComponent) {}

void OptionalGoalsComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("noTrash", noTrash);
    visitor.Field("noBurnedFood", noBurnedFood);
    visitor.Field("noBadHumor", noBadHumor);
    visitor.Field("greateService", greateService);
}

namespace {

void Show(const engine::Ref<GoalComponent>& goal, bool shown, bool completed, bool useNumber, int number,
          bool endGame) {
    GoalComponent* component = goal.Get();
    if (!component) return;
    component->GetSceneObject()->SetActive(shown);
    // A goal the level doesn't set is only hidden; its mark and number stay as they were until it
    // is shown again.
    if (shown) component->Init(completed, useNumber, number, endGame);
}

}  // namespace

void OptionalGoalsComponent::InitGoals(bool endGame, const Models::LevelObjectives& objectives,
                                       const Managers::LevelSaveData* record) {
    // Without a record nothing can be marked, whatever the caller asked.
    const bool marked = endGame && record;
    const int needed = objectives.greatServideClientsWithMaxHumorCount;
    // The record may be null, so marked has to stay on the left of each &&, where it stops the
    // read.
    Show(noTrash, objectives.noTrash, marked && !record->throwAwayFood, false, 0, marked);
    Show(noBurnedFood, objectives.noBurnedFood, marked && !record->burnedFood, false, 0, marked);
    Show(noBadHumor, objectives.noBadHumor, marked && !record->hasClientBadHumor, false, 0, marked);
    // With 3 needed, a record of 3 passes and 2 fails; the icon shows the target, not the count
    // reached.
    Show(greateService, objectives.greateService, marked && record->greatService >= needed, true, needed,
         marked);
}

}  // namespace Brisolo
