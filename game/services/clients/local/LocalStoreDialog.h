#pragma once
// The local store's purchase dialog in a window run: what is bought, its price, a note that no real
// payment happens, and confirm and cancel buttons over every screen. It reports its answer once and
// removes itself; taken away unanswered (with its scene), it reports a cancel.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/clients/IStoreClient.h"

namespace Brisolo::Services {

class LocalStoreDialog : public engine::Component {
    ENGINE_COMPONENT(LocalStoreDialog, engine::Component)
public:
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer);
    void Confirm();
    void Cancel();

private:
    void Report(bool confirmed);

    std::function<void(bool)> onAnswer_;
};

}  // namespace Brisolo::Services
