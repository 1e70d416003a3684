#pragma once
// The lock picture of a holding spot that has no animator to show its lock.
#include "engine/core/Component.h"

namespace Brisolo::Gameplay {

class LockedItemSprite : public engine::Component {
    ENGINE_COMPONENT(LockedItemSprite, engine::Component)
public:
    engine::Ref<engine::SceneObject> spriteObject;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void ShowLockItem();
    void HideLockItem();
};

}  // namespace Brisolo::Gameplay
