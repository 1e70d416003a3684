#pragma once
// A timed station of two steps: a first item goes in and changes status, the station holds it
// until a second item that fits comes, then both become the final result for the cook. The held
// intermediate never leaves the station.
#include "game/content/ProcessResultsModel.h"
#include "game/gameplay/stations/OverProcessableBehaviour.h"

namespace Brisolo::Gameplay {

class MultiStepBehaviour : public OverProcessableBehaviour {
    ENGINE_COMPONENT(MultiStepBehaviour, OverProcessableBehaviour)
public:
    bool processFinished = false;  // the second step has started: the held result is the final one
    Models::ProcessResultsModel result;

    void ResetValues() override;
    void Use(const Models::Text& ingredientId) override;
    void AdvanceTimer() override;
    Item CreateItem() override;

private:
    bool HandOverFinal(const Trays& trays);
    void StartSecondStep(const Trays& trays);
    void StartFirstStep(const Trays& trays);
    void ShowInProcess(const Models::IngredientItem& item);
};

}  // namespace Brisolo::Gameplay
