#pragma once
// The bin: empties one tray, a single burnt item first, and marks the level's food as thrown away.
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

class TrashBehaviour : public ObjectBehaviour {
    ENGINE_COMPONENT(TrashBehaviour, ObjectBehaviour)
public:
    // The bin is always usable and holds nothing.
    void OnStart() override {}
    void SetLockedState() override {}
    void RemoveItem() override {}
    void Use(const Models::Text& ingredientId) override;
};

}  // namespace Brisolo::Gameplay
