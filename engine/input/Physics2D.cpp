/*
 * Finds the box colliders under a world point and ranks them by draw order, so picking agrees with
 * what is drawn on top. Sorting a query's hits and comparing two colliders both use one key, built
 * from the collider's object. The single-point query takes the front of the full sorted list, so
 * the two queries agree.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/ColliderRegistry.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

DrawOrderKey KeyOf(const BoxCollider2D& collider) {
    const SceneObject& object = collider.gameObject();
    // A collider whose object has no Renderable ranks as if drawn on the "Default" layer with
    // order 0.
    int layer = SortingLayers::Index("Default");
    int order = 0;
    if (const Renderable* renderable = object.GetComponent<Renderable>()) {
        layer = SortingLayers::Index(renderable->sortingLayerName);
        order = renderable->sortingOrder;
    }
    return DrawOrderKey::For(object, layer, order, collider.CreationOrder());
}

}  // namespace

bool Physics2D::IsAbove(const BoxCollider2D& a, const BoxCollider2D& b) {
    // The arguments are swapped: what draws later is on top, so `a` is above when `b` draws first.
    return DrawsBefore(KeyOf(b), KeyOf(a));
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {};
    std::vector<std::pair<DrawOrderKey, BoxCollider2D*>> hits;
    for (BoxCollider2D* collider : ColliderRegistry::Of(*engine).colliders) {
        if (collider->IsActiveAndEnabled() && collider->OverlapPoint(worldPoint))
            hits.emplace_back(KeyOf(*collider), collider);
    }
    // Each key is built once per hit, not at every comparison.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(b.first, a.first); });
    std::vector<BoxCollider2D*> found;
    found.reserve(hits.size());
    for (const auto& hit : hits) found.push_back(hit.second);
    return found;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 worldPoint) {
    std::vector<BoxCollider2D*> all = OverlapPointAll(worldPoint);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
