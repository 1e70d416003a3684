/*
 * Describes a station that holds its content in one of two forms, a single item in the inherited
 * slot or a combination in its own slots. Use is the cook's way in, and the private helpers decide
 * which trays qualify and move their content.
 */
#pragma once
// A holding spot for one processed item or a combination of two or three, swapped with the cook's
// tray.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/content/StationsModel.h"
#include "game/content/UpgradableLevelInfo.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

class WarmingStationBehaviour : public ObjectBehaviour {
    ENGINE_COMPONENT(WarmingStationBehaviour, ObjectBehaviour)
public:
    using Item = std::shared_ptr<Models::IngredientItem>;
    // A tray of more items than this is refused whole, never cut down.
    static constexpr std::size_t kMostItemsHeld = 3;

    // These show the first and second item of a combination; a third item is held without a
    // display of its own.
    engine::Ref<engine::SpriteRenderer> spriteMulti1;
    engine::Ref<engine::SpriteRenderer> spriteMulti2;
    Models::StationsModel stationsModel;
    Models::UpgradableLevelInfo upgradableLevelInfo;
    // Filled in order from slot1, with slot3 left null for a pair.
    Item slot1;
    Item slot2;
    Item slot3;
    // Must change together with the slots: OccupyMultipleObjects sets it and RemoveItemNoSound
    // resets it.
    bool hasMultipleItems = false;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void OnStart() override;
    void SetLockedState() override;
    void RemoveItem() override;
    void Use(const Models::Text& ingredientId) override;

    // Neither this nor OccupyMultipleObjects removes earlier content; TakeTrayContent does so
    // before it calls them.
    void OccupyObject(const Models::IngredientItem& item);
    void OccupyMultipleObjects(const std::vector<Item>& items);
    void SwapItems(CharacterTray& tray);
    bool IsObjectOccupied() const;
    void RemoveItemNoSound();
    void GetImage(const Models::IngredientItem& item,
                  std::function<void(std::shared_ptr<const engine::Sprite>)> callback);
    void LoadImage1Callback(std::shared_ptr<const engine::Sprite> sprite);
    void LoadImage2Callback(std::shared_ptr<const engine::Sprite> sprite);

private:
    static bool FitsOnStation(const CharacterTray& tray);
    static bool TakesOnEmptyStation(const CharacterTray& tray);
    std::vector<Item> HeldItems() const;
    // Replaces the station's content with copies of the tray's items and leaves the tray empty.
    void TakeTrayContent(CharacterTray& tray);
    static void ShowOn(engine::SpriteRenderer* display, std::shared_ptr<const engine::Sprite> sprite);
};

}  // namespace Brisolo::Gameplay
