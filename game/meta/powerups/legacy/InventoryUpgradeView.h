/*
 * Pairs a controller type, which names the popup to the ViewManager, with the component that fills
 * its text and handles its buttons.
 */
#pragma once
// The earlier popup that raises the secret-ingredient storage by one step for gems.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::UI {

class InventoryUpgradeViewController : public ViewController {
    ENGINE_COMPONENT(InventoryUpgradeViewController, ViewController)
};

class InventoryUpgradeView : public engine::Component {
    ENGINE_COMPONENT(InventoryUpgradeView, engine::Component)
public:
    static constexpr const char* kDescriptionKey = "IncreaseMaterialsPopupDescriptionLocaleKey";

    engine::Ref<LocalizationSystem::LocalizationComponent> descriptionText;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> closeButton;
    // Set by Init and read by Buy only when no kitchen controller is found; a purchase is not
    // priced from it.
    std::int32_t cost = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void Init(std::int32_t amount);
    void Buy();
    void Close();
};

}  // namespace Brisolo::UI
