#pragma once
// The drawing order of world renderables: sorting layer, then order in the layer, then sorting
// groups (a group's members stay together at the group's place), ties to creation order (older
// first, so the newest is drawn on top). Also what a tap uses to find the topmost thing.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Renderable;
class SceneObject;

struct DrawOrderKey {
    struct Level {
        int layer = 0;
        int order = 0;
        std::uint64_t creation = 0;  // of the group or the renderable: unique, so equal means the same one
    };
    std::vector<Level> levels;  // outermost group first, the item itself last

    // The key of an item at `object` with its own layer name, order and creation order; the enabled
    // sorting groups on `object` and its parents wrap it.
    static DrawOrderKey For(const SceneObject& object, int layer, int order, std::uint64_t creation);
    static DrawOrderKey For(const Renderable& renderable);
    // The levels of For(renderable) put at the end of `levels`.
    static void AppendLevels(const Renderable& renderable, std::vector<Level>& levels);
};

// True when `a` is drawn before (below) `b`.
bool DrawsBefore(const DrawOrderKey& a, const DrawOrderKey& b);
bool DrawsBefore(std::span<const DrawOrderKey::Level> a, std::span<const DrawOrderKey::Level> b);

// Sorts back to front.
void SortForDrawing(std::vector<Renderable*>& renderables);

// The world's renderables back to front, kept from frame to frame. Each frame reads every key again
// (orders, layers, groups and parents change freely) into storage it keeps, and sorts only when the
// renderables or their order changed.
class DrawList {
public:
    // `renderables` as they were enabled; `version` changes whenever that list does.
    const std::vector<Renderable*>& Update(const std::vector<Renderable*>& renderables,
                                           std::uint64_t version);
    const std::vector<Renderable*>& Order() const { return order_; }
    std::uint64_t Sorts() const { return sorts_; }

private:
    struct Entry {
        Renderable* renderable = nullptr;
        std::size_t first = 0, count = 0;  // its key's levels in levels_
    };
    std::vector<Renderable*> order_;
    std::vector<Entry> entries_;
    std::vector<DrawOrderKey::Level> levels_;
    std::vector<Renderable*> known_;  // sorted by address, to compare the lists when they change
    std::uint64_t version_ = ~std::uint64_t{0};
    std::uint64_t sorts_ = 0;
};

}  // namespace engine
