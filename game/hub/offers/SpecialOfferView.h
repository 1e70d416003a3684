#pragma once
// The special offer's content: its coins and gems, discount and price, the buy and close buttons.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class SpecialOfferView : public engine::Component {
    ENGINE_COMPONENT(SpecialOfferView, engine::Component)
public:
    static constexpr const char* CURRENCY_FORMAT = "<color={0}>+{1}</color>";
    static constexpr const char* COLOR_YELLOW = "yellow";
    static constexpr const char* COLOR_PURPLE = "purple";

    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> softCurrencyText;
    engine::Ref<engine::Text> hardCurrencyText;
    engine::Ref<engine::Text> percentageDiscountText;
    engine::Ref<engine::Text> priceText;

    // The two characters backslash and n become a line break, U+26AA a space.
    static std::string TextAdjustments(const std::string& text);
    // U+26AA becomes a space.
    static std::string RemoveUnicodeSymbols(const std::string& text);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void UpdateSoftCurrency(int amount);
    void UpdateHardCurrency(int amount);
    void UpdatePercentageDiscountText(const std::string& text);
    void UpdatePriceText(const std::string& text);
    // Closes the screen, without a sound of its own.
    void CloseView();
};

}  // namespace Brisolo::UI
