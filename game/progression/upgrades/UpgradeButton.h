#pragma once
// One item button of an upgrade shop section: the item's name, a pip per upgrade level (lit up to the
// saved level), an arrow while an upgrade is for sale, the maxed mark at the last level and a lock
// mark while the item is locked; three looks (locked, selected, unselected). A press calls the section
// back with the item and the button's index.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/Upgradable.h"
#include "game/localization/LocalizationComponent.h"
#include "game/progression/upgrades/UpgradableOnOffComponent.h"

namespace Brisolo::UI {

class UpgradeButton : public engine::Component {
    ENGINE_COMPONENT(UpgradeButton, engine::Component)
public:
    using ClickAction = std::function<void(const Models::Upgradable&, int index)>;

    engine::Ref<LocalizationSystem::LocalizationComponent> upgradableName;
    std::vector<engine::Ref<UpgradableOnOffComponent>> onOffImages;  // the pips below, when not authored
    engine::Ref<engine::Image> imageButton;                          // the button's own image by default
    std::string lockButton;                                          // sprite addresses of the three looks
    std::string selectButton;
    std::string unSelectButton;
    engine::Ref<engine::SceneObject> arrow;
    engine::Ref<engine::SceneObject> maxedItemImage;
    engine::Ref<engine::SceneObject> lockObj;

    ClickAction Click;
    int index = 0;
    std::optional<Models::Upgradable> upgradable;
    bool active = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void InitItem(const Models::Upgradable& item, int itemIndex, ClickAction onClick);
    void UpdateItem();
    void Select();
    void UnSelect();
    void Lock();
    void ResetItem();
    void SetOnOff(int numberOfOnIndicators, bool set);
    void ToggleInteraction(bool value);
    void Onclick();

    // The saved level of the item in the current restaurant.
    int SavedLevel() const;

private:
    // Buttons of a hidden section are filled before they ever wake.
    void Bind();
    bool IsLocked() const;
    bool IsOpenCoffeeShopOven() const;
    void SetLook(const std::string& spriteAddress);
    bool bound_ = false;
};

}  // namespace Brisolo::UI
