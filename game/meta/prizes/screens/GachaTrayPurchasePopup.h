#pragma once
// The gem confirmation before a paid pull: yes closes it and then pulls on the tapped tray; no only
// closes it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GachaTrayPurchaseView : public engine::Component {
    ENGINE_COMPONENT(GachaTrayPurchaseView, engine::Component)
public:
    static constexpr const char* kConfirmationLocaleKey = "BuyPopupHCConfirmationLocalekey";
    static constexpr const char* kAmountParameter = "amount";

    engine::Ref<engine::Button> yesButton, noButton;
    engine::Ref<engine::Text> descriptionText;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void UpdateDescriptionText(std::int32_t amount);
};

class GachaTrayPurchaseViewController : public ViewController {
    ENGINE_COMPONENT(GachaTrayPurchaseViewController, ViewController)
public:
    std::int32_t trayIndex = -1;

    void OnOpen() override;
    void Init(std::int32_t amount);
    // The pull on the tray the popup was opened for.
    void RunCallBack();
};

}  // namespace Brisolo::UI
