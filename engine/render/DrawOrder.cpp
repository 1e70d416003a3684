#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

namespace engine {

DrawOrderKey DrawOrderKey::For(const SceneObject& object, int layer, int order, std::uint64_t creation) {
    DrawOrderKey key;
    key.levels.push_back({layer, order, creation});
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const SortingGroup* group : o->GetComponents<SortingGroup>()) {
            if (!group->enabled()) continue;
            key.levels.push_back(
                {SortingLayers::Index(group->sortingLayerName), group->sortingOrder, group->CreationOrder()});
        }
    }
    std::reverse(key.levels.begin(), key.levels.end());
    return key;
}

DrawOrderKey DrawOrderKey::For(const Renderable& renderable) {
    return For(renderable.gameObject(), SortingLayers::Index(renderable.sortingLayerName),
               renderable.sortingOrder, renderable.CreationOrder());
}

bool DrawsBefore(const DrawOrderKey& a, const DrawOrderKey& b) {
    const std::size_t depth = std::min(a.levels.size(), b.levels.size());
    for (std::size_t i = 0; i < depth; ++i) {
        const DrawOrderKey::Level& x = a.levels[i];
        const DrawOrderKey::Level& y = b.levels[i];
        if (x.creation == y.creation) continue;  // the same group: its members decide
        return std::tie(x.layer, x.order, x.creation) < std::tie(y.layer, y.order, y.creation);
    }
    return a.levels.size() < b.levels.size();
}

void SortForDrawing(std::vector<Renderable*>& renderables) {
    std::vector<std::pair<DrawOrderKey, Renderable*>> keyed;
    keyed.reserve(renderables.size());
    for (Renderable* renderable : renderables) keyed.emplace_back(DrawOrderKey::For(*renderable), renderable);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) renderables[i] = keyed[i].second;
}

}  // namespace engine
