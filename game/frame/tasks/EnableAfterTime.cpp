/*
 * Starts a single timed routine that switches on the referenced object.
 */
#include "game/frame/tasks/EnableAfterTime.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(EnableAfterTime) {}

void EnableAfterTime::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("enableAfterSeconds", enableAfterSeconds);
    visitor.Field("objectToEnable", objectToEnable);
}

void EnableAfterTime::Start() {
    StartRoutine(EnableLater(enableAfterSeconds));
}

engine::Routine EnableAfterTime::EnableLater(float seconds) {
    co_await engine::Seconds(seconds);
    // Looked up only after the wait, since the object may have been destroyed in the meantime;
    // then nothing happens.
    if (engine::SceneObject* object = objectToEnable.Get()) object->SetActive(true);
}

}  // namespace Brisolo
