#pragma once
// A holding spot fed by a timed station: one item, or a stack of items shown in a row of displays,
// given back to the cook. Its lock follows the station that feeds it.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/content/StationsModel.h"
#include "game/content/UpgradableLevelInfo.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

class ItemStorageBehaviour : public ObjectBehaviour {
    ENGINE_COMPONENT(ItemStorageBehaviour, ObjectBehaviour)
public:
    using Item = std::shared_ptr<Models::IngredientItem>;

    Models::StationsModel stationsModel;
    Models::UpgradableLevelInfo upgradableLevelInfo;
    bool receiveMultipleItens = false;                                    // stack mode
    std::string parentUpgradableId;                                       // set by the feeding station
    std::vector<Item> itensStacked;                                       // the latest on top (at the back)
    std::vector<engine::Ref<engine::SpriteRenderer>> itensSpriteStacked;  // one per stack place

    bool ReceiveMultipleItens() const { return receiveMultipleItens; }

    void VisitFields(engine::FieldVisitor& visitor) override;

    void OnStart() override;
    void SetLockedState() override;
    void RemoveItem() override;
    void Use(const Models::Text& ingredientId) override;

    void OccupyObject(const Models::IngredientItem& item);
    // Fills every free place below the count with copies of the item.
    void OccupyObjectMultiple(const Models::IngredientItem& item, int unlockedSlotsAmount);
    // Held, or locked: nothing more goes in.
    bool IsObjectOccupied() const;
    bool IsStorageFull(int unlockedSlots) const;
    void UpdateLockedState();
    void SetParentUpgradableId(std::string id) { parentUpgradableId = std::move(id); }
    void GiveItem(CharacterTray& tray, Models::IngredientItem& item);
    void RemoveStackedImage();
    void ClearStackdImages();

private:
    void RequestPicture(std::size_t index, const Models::IngredientItem& item);
    void ShowLockPicture(bool locked);
    static bool TrayTakes(const CharacterTray& tray, const Models::IngredientItem& item);
};

}  // namespace Brisolo::Gameplay
