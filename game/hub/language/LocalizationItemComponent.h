#pragma once
// One entry of the language picker: pressing it switches to its language and closes the picker.
#include "engine/core/Component.h"
#include "engine/device/SystemLanguage.h"

namespace Brisolo::LocalizationSystem {

class LocalizationItemComponent : public engine::Component {
    ENGINE_COMPONENT(LocalizationItemComponent, engine::Component)
public:
    int systemLanguage = static_cast<int>(engine::SystemLanguage::Unknown);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void SetLocalization();
};

}  // namespace Brisolo::LocalizationSystem
