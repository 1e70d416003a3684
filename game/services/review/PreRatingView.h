#pragma once
// The pre-rating pop-up's buttons: yes queues the rate pop-up, no closes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Brisolo::UI {

class PreRatingView : public engine::Component {
    ENGINE_COMPONENT(PreRatingView, engine::Component)
public:
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Yes();
    void No();
};

}  // namespace Brisolo::UI
