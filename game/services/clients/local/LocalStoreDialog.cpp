#include "game/services/clients/local/LocalStoreDialog.h"

#include "engine/core/Engine.h"
#include "engine/ui/FieldBinding.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalStoreDialog) {
    type.Method("Confirm", &LocalStoreDialog::Confirm);
    type.Method("Cancel", &LocalStoreDialog::Cancel);
}

void LocalStoreDialog::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("productText", productText);
    visitor.Field("priceText", priceText);
    visitor.Field("confirmButton", confirmButton);
    visitor.Field("cancelButton", cancelButton);
}

void LocalStoreDialog::Awake() {
    engine::BindFieldsByName(*this);
}

void LocalStoreDialog::Start() {
    if (confirmButton) {
        confirmButton->onClick.Clear();
        confirmButton->onClick.Subscribe(*this, [this] { Confirm(); });
    }
    if (cancelButton) {
        cancelButton->onClick.Clear();
        cancelButton->onClick.Subscribe(*this, [this] { Cancel(); });
    }
}

void LocalStoreDialog::Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) {
    onAnswer_ = std::move(onAnswer);
    if (productText) productText->SetText(product.title);
    auto* price = priceText
                      ? priceText->gameObject().GetComponent<LocalizationSystem::LocalizationComponent>()
                      : nullptr;
    if (price) price->UpdateText("StoreDialogPriceLocaleKey", {product.priceText});
}

void LocalStoreDialog::Confirm() {
    Report(true);
    engine::Engine::Current().Destroy(&gameObject());
}

void LocalStoreDialog::Cancel() {
    Report(false);
    engine::Engine::Current().Destroy(&gameObject());
}

void LocalStoreDialog::OnDestroy() {
    Report(false);
}

void LocalStoreDialog::Report(bool confirmed) {
    if (!onAnswer_) return;
    std::function<void(bool)> answer = std::move(onAnswer_);
    onAnswer_ = nullptr;
    answer(confirmed);
}

}  // namespace Brisolo::Services
