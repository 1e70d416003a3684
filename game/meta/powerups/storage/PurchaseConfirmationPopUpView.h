#pragma once
// The gem purchase confirmation of an oven or a storage slot: names what is bought and its price,
// takes the gems on confirm (or opens the shop when they are short) and then runs the purchase.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/powerups/storage/ConfirmationPopUpData.h"

namespace Brisolo::UI {

class PurchaseConfirmationPopUpView : public engine::Component {
    ENGINE_COMPONENT(PurchaseConfirmationPopUpView, engine::Component)
public:
    engine::Ref<engine::Text> popUpText;
    engine::Ref<LocalizationSystem::LocalizationComponent> descriptionText;
    engine::Ref<engine::Button> confirmationButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> closeButton;
    ConfirmationPopUpData popUpData;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    // The request's own text (the slot's when it names none) with its price.
    void WriteDescription();
    void ConfirmPuchase();
    void Close();
};

}  // namespace Brisolo::UI
