#pragma once
// Places rectangles on horizontal shelves: tallest first, so each shelf wastes little height.
// The order is fully determined by the sizes and the input order, so the same sprites always land
// in the same places.
#include <vector>

namespace tools::atlas {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackPlacement {
    int x = 0;
    int y = 0;
};

struct PackResult {
    // One placement per input size, in input order: the top-left corner of the sprite itself
    // (padding lies around it).
    std::vector<PackPlacement> placements;
    int width = 0;
    int height = 0;
};

// Throws std::runtime_error when a size (with padding on both sides) is wider than maxWidth.
PackResult PackShelves(const std::vector<PackSize>& sizes, int padding, int maxWidth);

}  // namespace tools::atlas
