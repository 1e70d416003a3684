#pragma once
// The free-gem offer's buttons: confirm asks its controller for the video, cancel closes the offer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Brisolo::UI {

class VideoOfferView : public engine::Component {
    ENGINE_COMPONENT(VideoOfferView, engine::Component)
public:
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Confirm();
    void Cancel();
};

}  // namespace Brisolo::UI
