/*
 * Keeps a list of an object's recent world positions and draws them as a ribbon of quads.
 * AdvanceFrame drops expired points and then appends the current position, so points_ stays
 * ordered from oldest to newest. DrawWorld walks it backwards and puts the live position in front
 * for that draw only, without storing it. Width and colour both come from AgeFraction, worked out
 * afresh at each draw.
 */
#include "engine/anim/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ColorLerp.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TrailRenderer) {
    type.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::VisitFields(FieldVisitor& visitor) {
    Renderable::VisitFields(visitor);
    visitor.Field("time", time);
    visitor.Field("startWidth", startWidth);
    visitor.Field("endWidth", endWidth);
    visitor.Field("startColor", startColor);
    visitor.Field("endColor", endColor);
    visitor.Field("minVertexDistance", minVertexDistance);
    visitor.Field("emitting", emitting);
}

void TrailRenderer::Awake() {
    AnimationSystem::Of(Engine::Current()).Add(*this, *this);
}

void TrailRenderer::OnDestroy() {
    // The service lookup can give null, and then there is no registration to undo.
    if (auto* system = Engine::Current().Service<AnimationSystem>()) system->Remove(*this);
}

float TrailRenderer::AgeFraction(const Point& point) const {
    // A zero or negative time counts every point as fully aged and keeps the division below from
    // dividing by zero.
    if (time <= 0) return 1;
    return Clamp01(static_cast<float>((Time::TimeSinceStart() - point.born) / time));
}

void TrailRenderer::AdvanceFrame() {
    const double now = Time::TimeSinceStart();
    std::erase_if(points_, [this, now](const Point& p) { return now - p.born >= time; });
    if (!emitting) return;
    const Vec2 here = gameObject().WorldPosition();
    // The empty test comes first because back() needs a point. An object at rest adds nothing
    // until its last point expires, and then gets a new one.
    if (points_.empty() || (here - points_.back().position).Length() >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::DrawWorld(Renderer& renderer, const Affine2D& worldToTarget) {
    if (points_.empty()) return;
    // Head first: the object itself, then the stored points from newest to oldest.
    std::vector<std::pair<Vec2, float>> strip;  // position, age fraction
    strip.reserve(points_.size() + 1);
    const Vec2 head = gameObject().WorldPosition();
    // Without emission the strip starts at the newest stored point, so the old trail detaches from
    // the object as it moves on.
    if (emitting && (head - points_.back().position).Length() > 0) strip.emplace_back(head, 0.0f);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        strip.emplace_back(it->position, AgeFraction(*it));
    for (std::size_t i = 0; i + 1 < strip.size(); ++i) {
        const auto [a, ageA] = strip[i];
        const auto [b, ageB] = strip[i + 1];
        const Vec2 along = b - a;
        const float length = along.Length();
        if (length <= 0) continue;
        const Vec2 normal{-along.y / length, along.x / length};
        // Half the width goes to each side: widths 0.2 to 0 at age 0.5 give 0.1, so 0.05 each way.
        const Vec2 sideA = normal * (Lerp(startWidth, endWidth, ageA) / 2);
        const Vec2 sideB = normal * (Lerp(startWidth, endWidth, ageB) / 2);
        const float mid = (ageA + ageB) / 2;
        const Color color = LerpColor(startColor, endColor, mid);
        renderer.DrawQuad(nullptr, {},
                          {worldToTarget.Apply(a + sideA), worldToTarget.Apply(b + sideB),
                           worldToTarget.Apply(b - sideB), worldToTarget.Apply(a - sideA)},
                          color);
    }
}

}  // namespace engine
