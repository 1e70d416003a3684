#pragma once
// The bundle offer's content: the three amounts, the discount, the price on the buy button.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class SpecialOffer2View : public engine::Component {
    ENGINE_COMPONENT(SpecialOffer2View, engine::Component)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> softCurrencyAmount;
    engine::Ref<engine::Text> hardCurrencyAmount;
    engine::Ref<engine::Text> energyCurrencyAmount;
    engine::Ref<engine::Text> discountPercentageText;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void UpdateBoardText(int soft, int hard, int energy);
    // "- {0}%".
    void UpdateDiscountText(int discount);
    // "R$ {0}" on the buy button's label.
    void UpdatePackagePrice(float price);
    // Buys the bundle of the current restaurant level through the store.
    void BuyPackage();
};

}  // namespace Brisolo::UI
