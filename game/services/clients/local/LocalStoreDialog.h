#pragma once
// The local store's purchase dialog in a window run: what is bought, its price, a note that no real
// payment happens, and the buy (confirm) and cancel buttons.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/services/clients/IStoreClient.h"
#include "game/services/clients/local/LocalDialog.h"

namespace Brisolo::Services {

class LocalStoreDialog : public LocalDialog {
    ENGINE_COMPONENT(LocalStoreDialog, LocalDialog)
public:
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> priceText;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer);
};

}  // namespace Brisolo::Services
