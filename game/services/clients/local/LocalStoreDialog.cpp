/*
 * Fills the purchase dialog for one product: the answer callback goes to the LocalDialog base
 * first, then the title and the localized price are written into whichever text fields are bound.
 */
#include "game/services/clients/local/LocalStoreDialog.h"

#include "game/localization/LocalizationComponent.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalStoreDialog) {}

void LocalStoreDialog::VisitFields(engine::FieldVisitor& visitor) {
    LocalDialog::VisitFields(visitor);
    visitor.Field("productText", productText);
    visitor.Field("priceText", priceText);
}

void LocalStoreDialog::Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) {
    Listen(std::move(onAnswer));
    if (productText) productText->SetText(product.title);
    // The price goes through the localization component on the text's own object, so the locale
    // text supplies the wording around it; without that component the authored text stays.
    auto* price = priceText
                      ? priceText->gameObject().GetComponent<LocalizationSystem::LocalizationComponent>()
                      : nullptr;
    if (price) price->UpdateText("StoreDialogPriceLocaleKey", {product.priceText});
}

}  // namespace Brisolo::Services
