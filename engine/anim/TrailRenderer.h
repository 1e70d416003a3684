#pragma once
// A fading trail behind a moving object: its recent world positions, each kept for `time` seconds,
// drawn as a strip that narrows and fades from the object back to the oldest point.
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/render/Renderable.h"

namespace engine {

class TrailRenderer final : public Renderable, public Animated {
    ENGINE_COMPONENT(TrailRenderer, Renderable)
public:
    float time = 0.5f;        // seconds a point stays
    float startWidth = 0.2f;  // at the object, world units
    float endWidth = 0;       // at the oldest point
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;  // a new point once the object has moved this far
    bool emitting = true;             // off: no new points, the old ones fade out

    struct Point {
        Vec2 position;    // world
        double born = 0;  // scaled time since start
    };
    // Oldest first; the object's current position is the trail's head and is not stored.
    const std::vector<Point>& Points() const { return points_; }
    // 0 at the head, 1 at the end of the trail's time.
    float AgeFraction(const Point& point) const;
    void Clear() { points_.clear(); }

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;
    void AdvanceFrame() override;
    void DrawWorld(Renderer& renderer, const Affine2D& worldToTarget) override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
