/*
 * A component whose Awake fills the button reference before Start wires that button to CloseView,
 * which is also registered by name.
 */
#pragma once
// The give-up pop-up's button: closes the pop-up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Brisolo::UI {

class VideoGiveupView : public engine::Component {
    ENGINE_COMPONENT(VideoGiveupView, engine::Component)
public:
    engine::Ref<engine::Button> confirmButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void CloseView();
};

}  // namespace Brisolo::UI
