#pragma once
// A timed station that pairs two different items by a rule of its process: they go in one after
// the other, and the result waits on the mixer for the cook or goes into the first free storage of
// its list. Nothing burns on it.
#include <vector>

#include "game/gameplay/stations/OverProcessableBehaviour.h"

namespace Brisolo::Gameplay {

class MixerBehaviour : public OverProcessableBehaviour {
    ENGINE_COMPONENT(MixerBehaviour, OverProcessableBehaviour)
public:
    std::vector<engine::Ref<ItemStorageBehaviour>> storagesSequences;
    Item slot1;
    Item slot2;
    // The two input pictures; the result shows in the first. Made above the mixer when not authored.
    engine::Ref<IngredientImage> slot1Sprite;
    engine::Ref<IngredientImage> slot2Sprite;
    bool processFinished = false;  // the result waits on the mixer

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void OnStart() override;
    void Use(const Models::Text& ingredientId) override;
    void AdvanceTimer() override;

    bool TryUse(CharacterTray& tray);
    void DoProcess();
    void RemoveSlot();
    void FillGenieStorage();
    void AddSpriteToSlot();
    bool HasStorageEmpty() const;

private:
    // The mixed result, carrying the counts of both inputs.
    Item MixResult() const;
    bool HandOverResult(const Trays& trays);
    // Both hands full: a single item the mixer can take goes in, the result takes its place.
    void SwapForResult(const Trays& trays);
    bool QualifiesForIntake(const Models::IngredientItem& item) const;
    std::optional<Models::ProcessRequirementsModel> PairWith(const Models::IngredientItem& item) const;
    void BuildInputPictures();
    void ClearInputPictures();
};

}  // namespace Brisolo::Gameplay
