#pragma once
// Tweens of a scene object's transform, on the current engine's tween system. Positions are local
// (Vec3, as authored) or world (Vec2); rotation is in degrees; scale is local.
//
//   MoveLocal(content, initialPosition, 0.3f).SetEase(Ease::OutBack);
//   MoveWorldX(cameraObject, targetX, 1.0f).OnComplete([this] { OnMoveEnd(); });
#include "engine/core/SceneObject.h"
#include "engine/tween/ValueTween.h"

namespace engine {

ValueTween<Vec3> MoveLocal(SceneObject& object, Vec3 end, float duration);
ValueTween<float> MoveLocalX(SceneObject& object, float x, float duration);
ValueTween<float> MoveLocalY(SceneObject& object, float y, float duration);

ValueTween<Vec2> MoveWorld(SceneObject& object, Vec2 end, float duration);
ValueTween<float> MoveWorldX(SceneObject& object, float x, float duration);
ValueTween<float> MoveWorldY(SceneObject& object, float y, float duration);

ValueTween<Vec2> ScaleTo(SceneObject& object, Vec2 end, float duration);
ValueTween<Vec2> ScaleTo(SceneObject& object, float uniform, float duration);

ValueTween<float> RotateTo(SceneObject& object, float degrees, float duration);

}  // namespace engine
