/*
 * Turns a scene object and an end value into a tween: each function hands Tweens().To the object
 * as target, a getter, a setter, the end value and the duration, and returns the handle so options
 * can be chained. Local moves, scale and rotation read and write transform fields directly, while
 * world moves go through WorldPosition and SetWorldPosition. The single-axis versions drive one
 * coordinate and keep the current value of the others, so an X and a Y tween can run on one object
 * together.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

// The setters and getters capture the object by pointer: the tween ends with the object.

ValueTween<Vec3> MoveLocal(SceneObject& object, Vec3 end, float duration) {
    SceneObject* o = &object;
    return Tweens().To<Vec3>(
        object, [o] { return o->transform.localPosition; }, [o](Vec3 p) { o->transform.localPosition = p; },
        end, duration);
}

ValueTween<float> MoveLocalX(SceneObject& object, float x, float duration) {
    SceneObject* o = &object;
    return Tweens().To<float>(
        object, [o] { return o->transform.localPosition.x; },
        [o](float v) { o->transform.localPosition.x = v; }, x, duration);
}

ValueTween<float> MoveLocalY(SceneObject& object, float y, float duration) {
    SceneObject* o = &object;
    return Tweens().To<float>(
        object, [o] { return o->transform.localPosition.y; },
        [o](float v) { o->transform.localPosition.y = v; }, y, duration);
}

ValueTween<Vec2> MoveWorld(SceneObject& object, Vec2 end, float duration) {
    SceneObject* o = &object;
    return Tweens().To<Vec2>(
        object, [o] { return o->WorldPosition(); }, [o](Vec2 p) { o->SetWorldPosition(p); }, end, duration);
}

ValueTween<float> MoveWorldX(SceneObject& object, float x, float duration) {
    SceneObject* o = &object;
    return Tweens().To<float>(
        object, [o] { return o->WorldPosition().x; },
        [o](float v) {
            // Y is read afresh at each step; a value captured once would undo a MoveWorldY running
            // beside this.
            o->SetWorldPosition({v, o->WorldPosition().y});
        },
        x, duration);
}

ValueTween<float> MoveWorldY(SceneObject& object, float y, float duration) {
    SceneObject* o = &object;
    return Tweens().To<float>(
        object, [o] { return o->WorldPosition().y; },
        [o](float v) {
            o->SetWorldPosition({o->WorldPosition().x, v});
        },
        y, duration);
}

ValueTween<Vec2> ScaleTo(SceneObject& object, Vec2 end, float duration) {
    SceneObject* o = &object;
    return Tweens().To<Vec2>(
        object, [o] { return o->transform.localScale; }, [o](Vec2 s) { o->transform.localScale = s; }, end,
        duration);
}

ValueTween<Vec2> ScaleTo(SceneObject& object, float uniform, float duration) {
    return ScaleTo(object, Vec2{uniform, uniform}, duration);
}

// Nothing here wraps the angle: from 350 to 10 the number falls by 340 rather than rising by 20.
ValueTween<float> RotateTo(SceneObject& object, float degrees, float duration) {
    SceneObject* o = &object;
    return Tweens().To<float>(
        object, [o] { return o->transform.localRotation; }, [o](float r) { o->transform.localRotation = r; },
        degrees, duration);
}

}  // namespace engine
