/*
 * Computes an atlas layout from sizes alone: it sorts indices instead of the sizes, fills shelves
 * left to right in that order and opens a new shelf below whenever the current row is full.
 */
#include "tools/atlas-builder/ShelfPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace tools::atlas {

PackResult PackShelves(const std::vector<PackSize>& sizes, int padding, int maxWidth) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });

    PackResult result;
    result.placements.resize(sizes.size());
    int shelfY = 0;
    int shelfHeight = 0;
    int cursorX = 0;
    for (size_t index : order) {
        const int w = sizes[index].width + 2 * padding;
        const int h = sizes[index].height + 2 * padding;
        if (w > maxWidth)
            throw std::runtime_error("a " + std::to_string(sizes[index].width) +
                                     " px wide sprite does not fit in " + std::to_string(maxWidth) + " px");
        // With maxWidth 10 and padding 1, a 4x5 sprite takes 6 columns; a 4x3 one after it would
        // end at 12, so it opens a shelf at y 7 and lands at (1, 8).
        if (cursorX + w > maxWidth) {
            shelfY += shelfHeight;
            shelfHeight = 0;
            cursorX = 0;
        }
        result.placements[index] = {cursorX + padding, shelfY + padding};
        cursorX += w;
        shelfHeight = std::max(shelfHeight, h);
        result.width = std::max(result.width, cursorX);
    }
    result.height = shelfY + shelfHeight;
    return result;
}

}  // namespace tools::atlas
