#pragma once
// The limited-time offer's content (no screen opens it yet): its discount and price labels.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class LimitedTimeOfferView : public engine::Component {
    ENGINE_COMPONENT(LimitedTimeOfferView, engine::Component)
public:
    engine::Ref<engine::Text> discountPercentageText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> buyButton;  // sells nothing yet

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void UpdateDiscountPercentage(const std::string& text);
    void UpdatePriceTag(const std::string& text);
    void OpenView();
};

}  // namespace Brisolo::UI
