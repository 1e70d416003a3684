#pragma once
// The drawing order of world renderables: sorting layer, then order in the layer, then sorting
// groups (a group's members stay together at the group's place), ties to creation order (older
// first, so the newest is drawn on top). Also what a tap uses to find the topmost thing.
#include <cstdint>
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
};

// True when `a` is drawn before (below) `b`.
bool DrawsBefore(const DrawOrderKey& a, const DrawOrderKey& b);

// Sorts back to front.
void SortForDrawing(std::vector<Renderable*>& renderables);

}  // namespace engine
