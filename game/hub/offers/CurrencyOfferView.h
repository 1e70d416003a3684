#pragma once
// The currency-offer popup's content: the missing currency's pack with its amount and price, bought
// through the store. A fill whose amount is not a positive whole number shows the pack but grants
// nothing (logged). The pack grants the currency it was filled with.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/Currency.h"

namespace Brisolo::UI {

class CurrencyOfferView : public engine::Component {
    ENGINE_COMPONENT(CurrencyOfferView, engine::Component)
public:
    static constexpr const char* kPriceFormat = "R$ {0}";

    std::string atlasPath = "atlases/offers";
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> itemOfferedImage;
    engine::Ref<engine::Image> itemOfferedSmallImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> amountOfferedText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::SceneObject> hcPack;
    engine::Ref<engine::SceneObject> scPack;
    engine::Ref<engine::SceneObject> energyPack;
    std::string notEnoughTitleSCLocaleKey = "NotEnoughTitleSCLocaleKey";
    std::string notEnoughTitleHCLocaleKey = "NotEnoughTitleHCLocaleKey";
    std::string notEnoughTitleMixLocaleKey = "NotEnoughTitleMixLocaleKey";
    int currencyAmount = 0;  // 0: nothing to grant
    Currency currencyType = Currency::SC;

    // The currency's name in images and product ids: "sc", "hc", "energy".
    static std::string CurrencyName(Currency currency);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void UpdateFields(Currency currency, const std::string& amountOffered, const std::string& price);
    // The pack: buys the filled amount of the filled currency; nothing while a purchase waits.
    void AddCurrency();
    void CloseView();
    void OpenView();
    bool IsPurchasing() const { return purchasing_; }

private:
    void LoadImage(const engine::Ref<engine::Image>& image, const std::string& spriteName);
    // Paid for: credited even when the popup has gone meanwhile.
    static void Credit(Currency currency, int amount);

    std::string priceShown_;
    bool purchasing_ = false;
    std::uint64_t purchases_ = 0;  // the latest purchase is the one that frees the pack
};

}  // namespace Brisolo::UI
