#pragma once
// A tween that loops for as long as its object is active: it moves the object by `move` (local
// units), scales it by `scale` and turns it by `rotation` degrees away from where it was authored,
// and back (yoyo) or again from the start. Deactivating the object stops it and puts the object
// back at rest, so the loop always swings about the authored transform.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class LoopingTween final : public Component {
    ENGINE_COMPONENT(LoopingTween, Component)

public:
    Vec2 move{0, 0};
    Vec2 scale{1, 1};  // multiplies the authored scale
    float rotation = 0;
    float duration = 1;  // one way, in seconds
    Ease ease = Ease::InOutSine;
    bool yoyo = true;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsPlaying() const;

private:
    Transform rest_;
    std::vector<Tween> tweens_;
};

}  // namespace engine
