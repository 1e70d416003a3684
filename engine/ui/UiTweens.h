#pragma once
// Tweens of UI values on the current engine's tween system; each ends silently with its widget.
//
//   MoveAnchored(content, initialPosition, 0.2f).SetEase(Ease::OutBack);
//   FadeTo(faderGroup, 0.5f, 0.3f);
//   FillTo(barFill, 0.7f, 0.5f).OnComplete([this] { isRunning = false; });
#include "engine/tween/ValueTween.h"

namespace engine {

class FadingGroup;
class Graphic;
class Image;
class RectTransform;

ValueTween<Vec2> MoveAnchored(RectTransform& rect, Vec2 end, float duration);
ValueTween<float> MoveAnchoredX(RectTransform& rect, float x, float duration);
ValueTween<float> MoveAnchoredY(RectTransform& rect, float y, float duration);
ValueTween<float> FadeTo(Graphic& graphic, float alpha, float duration);
ValueTween<Color> ColorTo(Graphic& graphic, Color color, float duration);
ValueTween<float> FadeTo(FadingGroup& group, float alpha, float duration);
ValueTween<float> FillTo(Image& image, float fillAmount, float duration);
// The rectangle's scale is its object's local scale.
ValueTween<Vec2> ScaleTo(RectTransform& rect, Vec2 scale, float duration);
ValueTween<Vec2> ScaleTo(RectTransform& rect, float uniform, float duration);

}  // namespace engine
