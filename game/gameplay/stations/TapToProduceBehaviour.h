#pragma once
// A station that makes its own ingredient: a tap starts its timer, and the item it produces waits
// on it (and, as copies, in its attached storage) until the cook picks it up. It takes nothing
// from the cook.
#include "game/gameplay/stations/OverProcessableBehaviour.h"

namespace Brisolo::Gameplay {

class TapToProduceBehaviour : public OverProcessableBehaviour {
    ENGINE_COMPONENT(TapToProduceBehaviour, OverProcessableBehaviour)
public:
    engine::Ref<ItemStorageBehaviour> multiItemStorageBehaviour;  // authored as "MultiItemStorageBehaviour"

    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetLockedState() override;
    void Use(const Models::Text& ingredientId) override;
    void AdvanceTimer() override;
    Item CreateItem() override;
    bool HasValidProcess() const override { return slot != nullptr; }

    void AddItem();
};

}  // namespace Brisolo::Gameplay
