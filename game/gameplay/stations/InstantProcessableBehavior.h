#pragma once
// A station that turns a single tray item into its process result at once, on the tray.
#include "game/content/ProcessModel.h"
#include "game/content/ProcessRequirementsModel.h"
#include "game/content/StationsModel.h"
#include "game/content/UpgradableLevelInfo.h"
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

class InstantProcessableBehavior : public ObjectBehaviour {
    ENGINE_COMPONENT(InstantProcessableBehavior, ObjectBehaviour)
public:
    Models::StationsModel stationsModel;
    Models::ProcessModel processModel;
    Models::UpgradableLevelInfo upgradableLevelInfo;
    Models::ProcessRequirementsModel currentProcess;  // the rule last run

    void OnStart() override;
    void SetLockedState() override;
    void RemoveItem() override { slot.reset(); }
    void Use(const Models::Text& ingredientId) override;

    std::shared_ptr<Models::IngredientItem> ProcessItem() const;
    void OccupyObject(const Models::IngredientItem& item) { slot = item.Clone(); }
};

}  // namespace Brisolo::Gameplay
