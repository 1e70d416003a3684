#pragma once
// One pack of the shop's coin or gem tab: its button buys `amount` of `currency` ("sc", "hc" or
// "energy") through the store, as product `storeID`, granted once per transaction; its label shows
// the price. A pack with an unknown currency or no positive amount logs and sells nothing.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/Currency.h"

namespace Brisolo::UI {

class ShopPack : public engine::Component {
    ENGINE_COMPONENT(ShopPack, engine::Component)
public:
    std::string storeID;
    std::string currency = "sc";
    int amount = 0;
    std::string price;  // as the label shows it, before the currency sign
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> amountText;

    static std::optional<Currency> ParseCurrency(const std::string& name);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Buy();
    bool IsPurchasing() const { return purchasing_; }

private:
    bool purchasing_ = false;
};

}  // namespace Brisolo::UI
