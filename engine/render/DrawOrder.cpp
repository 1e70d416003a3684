/*
 * Turns each item into a list of levels, from the outermost enabled sorting group down to the item
 * itself, and orders items by comparing those lists level by level. SortForDrawing builds the keys
 * once and reorders a list in place, while DrawList keeps its order between calls and sorts again
 * when the fresh keys disagree with it. Both go through AppendLevels and the span form of
 * DrawsBefore, so they agree on the order.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// The item is pushed first and the walk goes up through its parents, so the levels come out
// innermost first and have to be reversed. An item at layer 0, order 5 inside a group at layer 2,
// order 1 ends up as {2, 1}, {0, 5}.
void AppendKey(const SceneObject& object, int layer, int order, std::uint64_t creation,
               std::vector<DrawOrderKey::Level>& levels) {
    const std::size_t first = levels.size();
    levels.push_back({layer, order, creation});
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            const auto* group = SceneObject::As<SortingGroup>(*component);
            // A disabled or dying group adds no level, so its members sort directly within the
            // next group out.
            if (!group || component->IsDestroying() || !group->enabled()) continue;
            levels.push_back(
                {SortingLayers::Index(group->sortingLayerName), group->sortingOrder, group->CreationOrder()});
        }
    }
    // The reversal starts at `first` because DrawList packs the keys of many renderables into one
    // vector, and the earlier ones must stay as they are.
    std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(first), levels.end());
}

}  // namespace

DrawOrderKey DrawOrderKey::For(const SceneObject& object, int layer, int order, std::uint64_t creation) {
    DrawOrderKey key;
    AppendKey(object, layer, order, creation, key.levels);
    return key;
}

DrawOrderKey DrawOrderKey::For(const Renderable& renderable) {
    DrawOrderKey key;
    AppendLevels(renderable, key.levels);
    return key;
}

void DrawOrderKey::AppendLevels(const Renderable& renderable, std::vector<Level>& levels) {
    AppendKey(renderable.gameObject(), SortingLayers::Index(renderable.sortingLayerName),
              renderable.sortingOrder, renderable.CreationOrder(), levels);
}

bool DrawsBefore(std::span<const DrawOrderKey::Level> a, std::span<const DrawOrderKey::Level> b) {
    const std::size_t depth = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < depth; ++i) {
        const DrawOrderKey::Level& x = a[i];
        const DrawOrderKey::Level& y = b[i];
        if (x.creation == y.creation) continue;  // the same group: its members decide
        // The outermost level that differs decides: layer 1, order 9 goes before layer 2, order 0,
        // whatever the inner levels hold.
        return std::tie(x.layer, x.order, x.creation) < std::tie(y.layer, y.order, y.creation);
    }
    // Equal keys give false here, as std::sort requires of its comparison.
    return a.size() < b.size();
}

bool DrawsBefore(const DrawOrderKey& a, const DrawOrderKey& b) {
    return DrawsBefore(std::span(a.levels), std::span(b.levels));
}

void SortForDrawing(std::vector<Renderable*>& renderables) {
    std::vector<std::pair<DrawOrderKey, Renderable*>> keyed;
    keyed.reserve(renderables.size());
    for (Renderable* renderable : renderables) keyed.emplace_back(DrawOrderKey::For(*renderable), renderable);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) renderables[i] = keyed[i].second;
}

const std::vector<Renderable*>& DrawList::Update(const std::vector<Renderable*>& renderables,
                                                 std::uint64_t version) {
    if (version != version_) {
        // The ones still there keep their places (a removal moves nothing); new ones go last.
        version_ = version;
        // Pointers in order_ may belong to renderables that are gone by now, so this step compares
        // addresses and does not read through them.
        known_.assign(renderables.begin(), renderables.end());
        std::sort(known_.begin(), known_.end());
        std::erase_if(order_,
                      [this](Renderable* r) { return !std::binary_search(known_.begin(), known_.end(), r); });
        // Now known_ holds the survivors, so what is missing from it is new. With an order of A,
        // B, C and a new list C, D, A, B drops out and D goes last: A, C, D.
        known_.assign(order_.begin(), order_.end());
        std::sort(known_.begin(), known_.end());
        for (Renderable* renderable : renderables) {
            if (!std::binary_search(known_.begin(), known_.end(), renderable)) order_.push_back(renderable);
        }
    }
    entries_.clear();
    levels_.clear();
    for (Renderable* renderable : order_) {
        // Entries store an index and a count rather than a pointer, since levels_ may move in
        // memory while it grows.
        const std::size_t first = levels_.size();
        DrawOrderKey::AppendLevels(*renderable, levels_);
        entries_.push_back({renderable, first, levels_.size() - first});
    }
    // Keys are unique (creation breaks ties), so the sorted order is the one order there is.
    const auto before = [this](const Entry& a, const Entry& b) {
        return DrawsBefore(std::span(levels_).subspan(a.first, a.count),
                           std::span(levels_).subspan(b.first, b.count));
    };
    if (std::is_sorted(entries_.begin(), entries_.end(), before)) return order_;
    std::sort(entries_.begin(), entries_.end(), before);
    ++sorts_;
    for (std::size_t i = 0; i < entries_.size(); ++i) order_[i] = entries_[i].renderable;
    return order_;
}

}  // namespace engine
