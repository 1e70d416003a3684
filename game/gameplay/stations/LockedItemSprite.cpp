/*
 * Switches a separate scene object on and off as the lock picture, as ItemStorageBehaviour asks
 * for it. With spriteObject unset, both calls do nothing.
 */
#include "game/gameplay/stations/LockedItemSprite.h"

#include "engine/core/SceneObject.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(LockedItemSprite) {
    type.Method("ShowLockItem", &LockedItemSprite::ShowLockItem);
    type.Method("HideLockItem", &LockedItemSprite::HideLockItem);
}

void LockedItemSprite::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("spriteObject", spriteObject);
}

void LockedItemSprite::ShowLockItem() {
    if (spriteObject) spriteObject->SetActive(true);
}

void LockedItemSprite::HideLockItem() {
    if (spriteObject) spriteObject->SetActive(false);
}

}  // namespace Brisolo::Gameplay
