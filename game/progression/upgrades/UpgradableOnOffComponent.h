#pragma once
// One level pip of an upgrade item button: on, off, or none (the item has no such level).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Brisolo::UI {

class UpgradableOnOffComponent : public engine::Component {
    ENGINE_COMPONENT(UpgradableOnOffComponent, engine::Component)
public:
    engine::Ref<engine::SceneObject> onImage;
    engine::Ref<engine::SceneObject> offImage;
    engine::Ref<engine::SceneObject> noneImage;  // optional

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void TurOn(bool value);
    void DisableItem();

private:
    // Buttons of a hidden section are filled before they ever wake.
    void Bind();
    bool bound_ = false;
};

}  // namespace Brisolo::UI
