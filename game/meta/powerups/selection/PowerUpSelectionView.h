#pragma once
// The selection popup's widgets: the card template and the container the cards are copied into, the
// close and kitchen-of-skills buttons and the text shown when no power-up can be chosen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/meta/powerups/PowerUpData.h"

namespace Brisolo::UI {

class PowerUpSelectionBox;
class PowerUpSelectionViewController;

class PowerUpSelectionView : public engine::Component {
    ENGINE_COMPONENT(PowerUpSelectionView, engine::Component)
public:
    static constexpr const char* kKitchenOfSkillsView = "KitchenOfSkillsViewController";

    engine::Ref<engine::SceneObject> powerUpSelectionBoxTemplate;  // kept hidden
    engine::Ref<engine::SceneObject> powerUpSelectionBoxParent;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> kitchenOfSkillsButton;
    engine::Ref<engine::SceneObject> noPowerUpsAvailableText;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void CloseView();
    void OpenKitchenOfSkillsScreen();
    // A new card for the power-up under the container, set up for the controller; null without a
    // template or container.
    PowerUpSelectionBox* CreatePowerUpSelectionBox(const PowerUpData& data,
                                                   PowerUpSelectionViewController& controller);
    void ClearPowerUpBoxes();
    void ShowNoPowerUpsAvailableText(bool show);
};

}  // namespace Brisolo::UI
