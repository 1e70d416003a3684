/*
 * Puts the special offer's amounts, discount and price into text widgets and turns button presses
 * into a purchase or a close. Awake binds the fields by name, and Start then wires the two
 * buttons. The Update methods skip a widget that is not bound and write the text as given, so the
 * caller runs the static text helpers first. Buying is left to the view controller.
 */
#include "game/hub/offers/SpecialOfferView.h"

#include "engine/core/Format.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/offers/SpecialOfferViewController.h"
#include "game/hub/rewards/PopupButtons.h"

namespace Brisolo::UI {
namespace {

constexpr std::string_view kMediumWhiteCircle = "\u26AA";

// Resumes after each match in the source text, so inserted text is not searched again. `from` must
// not be empty: an empty match would leave `start` where it was and the loop would not end.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    return result.append(text, start);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(SpecialOfferView) {
    type.Method("CloseView", &SpecialOfferView::CloseView);
}

std::string SpecialOfferView::TextAdjustments(const std::string& text) {
    return RemoveUnicodeSymbols(ReplaceAll(text, "\\n", "\n"));
}

std::string SpecialOfferView::RemoveUnicodeSymbols(const std::string& text) {
    return ReplaceAll(text, kMediumWhiteCircle, " ");
}

void SpecialOfferView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("purchaseButton", purchaseButton);
    visitor.Field("closeButton", closeButton);
    visitor.Field("softCurrencyText", softCurrencyText);
    visitor.Field("hardCurrencyText", hardCurrencyText);
    visitor.Field("percentageDiscountText", percentageDiscountText);
    visitor.Field("priceText", priceText);
}

void SpecialOfferView::Awake() {
    engine::BindFieldsByName(*this);
}

void SpecialOfferView::Start() {
    WireButton(*this, purchaseButton, [] {
        PlayButtonInSound();
        ViewManager* views = ViewManager::GetInstance();
        // Looked up at each press, so the button holds no pointer to the controller; without a
        // manager or controller nothing is bought.
        if (auto* offer = views ? views->GetViewController<SpecialOfferViewController>() : nullptr)
            offer->Buy();
    });
    WireButton(*this, closeButton, [this] { CloseView(); });
}

void SpecialOfferView::UpdateSoftCurrency(int amount) {
    // An amount of 500 becomes "<color=yellow>+500</color>"; the plus sign belongs to the format.
    if (softCurrencyText) softCurrencyText->SetText(engine::Format(CURRENCY_FORMAT, COLOR_YELLOW, amount));
}

void SpecialOfferView::UpdateHardCurrency(int amount) {
    if (hardCurrencyText) hardCurrencyText->SetText(engine::Format(CURRENCY_FORMAT, COLOR_PURPLE, amount));
}

void SpecialOfferView::UpdatePercentageDiscountText(const std::string& text) {
    if (percentageDiscountText) percentageDiscountText->SetText(text);
}

void SpecialOfferView::UpdatePriceText(const std::string& text) {
    if (priceText) priceText->SetText(text);
}

void SpecialOfferView::CloseView() {
    CloseOfferView(ViewType::Of<SpecialOfferViewController>());
}

}  // namespace Brisolo::UI
