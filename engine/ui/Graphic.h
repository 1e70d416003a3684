#pragma once
// Base of the UI widgets that draw (images, labels). Its colour multiplies what it draws; a
// selectable's tint (pressed, disabled) multiplies that; the fading groups above multiply the
// alpha. A raycast target catches fingers for the widgets on it and above it; a graphic that is not
// one lets them through to what lies below.
#include "engine/core/Component.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
    ENGINE_COMPONENT(Graphic, Component)

public:
    Color color;
    bool raycastTarget = true;

    void VisitFields(FieldVisitor& visitor) override;
    // A graphic needs a rectangle: one is added when the object has none.
    void Awake() override;

    RectTransform& rectTransform() const;
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }
    // The colour drawn under fading groups of opacity `alpha`.
    Color DrawColor(float alpha) const;

    virtual void Draw(const UiDrawContext& context) = 0;

private:
    Color tint_;
};

}  // namespace engine
