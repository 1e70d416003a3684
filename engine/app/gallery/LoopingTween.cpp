/*
 * Runs up to three endless tweens, for position, scale and rotation, around the transform captured
 * when the component wakes. Enabling builds them from that captured rest pose, and disabling kills
 * them and restores it, so repeated toggling does not make the object drift.
 */
#include "engine/app/gallery/LoopingTween.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LoopingTween) {}

void LoopingTween::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("move", move);
    visitor.Field("scale", scale);
    visitor.Field("rotation", rotation);
    visitor.Field("duration", duration);
    visitor.Field("ease", ease);
    visitor.Field("yoyo", yoyo);
}

void LoopingTween::Awake() {
    rest_ = gameObject().transform;
}

void LoopingTween::OnEnable() {
    SceneObject& object = gameObject();
    const LoopType loop = yoyo ? LoopType::Yoyo : LoopType::Restart;
    const Vec3 start = rest_.localPosition;
    // A zero move, unit scale or zero rotation creates no tween, which leaves that part of the
    // transform alone. With a rest x of 10 and a move of 5, the loop runs between 10 and 15; z
    // keeps its rest value.
    if (move != Vec2{0, 0}) {
        const Vec3 end{start.x + move.x, start.y + move.y, start.z};
        tweens_.push_back(MoveLocal(object, end, duration).From(start).SetEase(ease).SetLoops(-1, loop));
    }
    if (scale != Vec2{1, 1}) {
        // Scale multiplies the rest scale, while move and rotation add to theirs: a rest scale of
        // 2 with a factor of 1.5 ends at 3.
        const Vec2 end{rest_.localScale.x * scale.x, rest_.localScale.y * scale.y};
        tweens_.push_back(
            ScaleTo(object, end, duration).From(rest_.localScale).SetEase(ease).SetLoops(-1, loop));
    }
    if (rotation != 0) {
        tweens_.push_back(RotateTo(object, rest_.localRotation + rotation, duration)
                              .From(rest_.localRotation)
                              .SetEase(ease)
                              .SetLoops(-1, loop));
    }
}

void LoopingTween::OnDisable() {
    // The tweens are stopped before the transform is restored, so none is left to write over the
    // rest pose.
    for (Tween& tween : tweens_) tween.Kill();
    tweens_.clear();
    gameObject().transform = rest_;
}

bool LoopingTween::IsPlaying() const {
    for (const Tween& tween : tweens_) {
        if (tween.IsActive()) return true;
    }
    return false;
}

}  // namespace engine
