#pragma once
// The button pair that opens and closes the language picker.
#include <string>

#include "engine/core/Component.h"

namespace Brisolo::LocalizationSystem {

class LocalizationsView : public engine::Component {
    ENGINE_COMPONENT(LocalizationsView, engine::Component)
public:
    std::string kSFXButtonOut = "kSFXButtonOut";

    void VisitFields(engine::FieldVisitor& visitor) override;
    // Nothing while another view is open; otherwise queues the picker with the button sound.
    void OpenView();
    void CloseView();
};

}  // namespace Brisolo::LocalizationSystem
