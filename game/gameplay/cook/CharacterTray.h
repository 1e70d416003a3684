#pragma once
// One of the cook's two hand trays: the items on it in the order they came, their pictures, and
// the price and experience they earn when a customer takes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/IngredientItem.h"

namespace Brisolo::Gameplay {

class CharacterTray : public engine::Component {
    ENGINE_COMPONENT(CharacterTray, engine::Component)
public:
    using Item = std::shared_ptr<Models::IngredientItem>;

    engine::Ref<engine::SpriteRenderer> traySprite;        // the plate, shown while the tray holds items
    engine::Ref<engine::SpriteRenderer> ingredientSprite;  // a single item
    std::vector<engine::Ref<engine::SpriteRenderer>> ingredientSpriteBeverage;
    std::vector<engine::Ref<engine::SpriteRenderer>> ingredientSpriteMulti;
    std::vector<engine::Ref<engine::SpriteRenderer>> ingredientSpriteTopping;
    std::vector<Item> trayOrder;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    bool IsNotEmpty() const { return !trayOrder.empty(); }
    bool IsEmpty() const { return trayOrder.empty(); }
    bool CanAddItemToTray() const { return IsEmpty(); }
    bool CanGiveTray() const { return trayOrder.size() == 1; }
    bool HasMultipleItens() const { return trayOrder.size() > 1; }
    bool HasBeverage() const;
    bool IsItemOverProcessed() const;

    const Item& GetTrayContent() const { return trayOrder.front(); }
    const std::vector<Item>& GetTrayContents() const { return trayOrder; }
    const std::vector<Item>& GetOrders() const { return trayOrder; }

    // Puts this very item on the tray, then lets the cook merge his trays.
    void InsertItem(Item item);
    // Puts copies of the items on the tray; merges afterwards unless told not to.
    void InsertItem(const std::vector<Item>& items, bool noMerge);
    void ClearTray();

    // Whether `item` followed by this tray's items could still become a waiting customer's order.
    bool CanBecomeOrder(const Models::IngredientItem& item) const;

    float GetTrayPrice() const;
    int GetTrayXP() const;
    int GetItemsProcessCount() const;

    void UpdateSprite();
    void UpdateImage(engine::SpriteRenderer& display, std::size_t index);
    void ClearUI();
    void LoadPlateImage(std::shared_ptr<const engine::Sprite> sprite);

private:
    void AppendLogged(Item item);
};

}  // namespace Brisolo::Gameplay
