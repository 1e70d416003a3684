#pragma once
// A timed station whose every result goes into the first free storage of its list; with no free
// storage it ignores the cook.
#include <vector>

#include "game/gameplay/stations/OverProcessableBehaviour.h"
#include "game/gameplay/stations/StorageRow.h"

namespace Brisolo::Gameplay {

class ProcessableSequence : public OverProcessableBehaviour {
    ENGINE_COMPONENT(ProcessableSequence, OverProcessableBehaviour)
public:
    StorageRow storagesSequences;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void OnStart() override;
    void SetLockedState() override;
    void Use(const Models::Text& ingredientId) override;
    void AdvanceTimer() override;
    Item CreateItem() override;

    void FillStorage();
    bool HasStorageEmpty() const;
};

}  // namespace Brisolo::Gameplay
