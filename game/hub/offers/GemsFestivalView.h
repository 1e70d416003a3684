#pragma once
// The gems festival's content (no screen opens it yet): its dates and a confirm button that closes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class GemsFestivalView : public engine::Component {
    ENGINE_COMPONENT(GemsFestivalView, engine::Component)
public:
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Text> dateRangeText;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void UpdateDataRangeText(const std::string& text);
    void OpenView();
};

}  // namespace Brisolo::UI
