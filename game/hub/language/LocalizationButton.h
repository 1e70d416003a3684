#pragma once
// The selection mark of a picker entry: shown exactly while its language is the current one.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/device/SystemLanguage.h"

namespace Brisolo::LocalizationSystem {

class LocalizationButton : public engine::Component {
    ENGINE_COMPONENT(LocalizationButton, engine::Component)
public:
    int systemLanguage = static_cast<int>(engine::SystemLanguage::Unknown);
    engine::Ref<engine::SceneObject> selectionTag;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;
};

}  // namespace Brisolo::LocalizationSystem
