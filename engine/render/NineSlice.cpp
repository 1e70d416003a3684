/*
 * Cuts the source and the destination along two vertical and two horizontal lines each, then pairs
 * the matching cells row by row from the top-left. Borders are first fitted to the source, then
 * scaled and fitted again to the destination. It keeps no state between calls.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {
namespace {

// Shrinks two borders so they fit `extent` together.
void Fit(float& first, float& second, float extent) {
    // Both borders shrink by the same factor: 30 and 10 in an extent of 20 become 15 and 5. A
    // negative extent brings both to 0.
    const float total = first + second;
    if (total > extent && total > 0) {
        const float scale = std::max(0.0f, extent) / total;
        first *= scale;
        second *= scale;
    }
}

}  // namespace

NineSlice ComputeNineSlice(const Rect& source, const SpriteBorder& border, const Rect& dest,
                           float borderScale) {
    float sl = std::clamp(border.left, 0.0f, source.width), sr = std::clamp(border.right, 0.0f, source.width);
    float st = std::clamp(border.top, 0.0f, source.height),
          sb = std::clamp(border.bottom, 0.0f, source.height);
    Fit(sl, sr, source.width);
    Fit(st, sb, source.height);
    // Borders of 10 and 10 at scale 2 want 20 each; a destination 30 wide gives them 15 each and
    // leaves the middle column empty.
    float dl = sl * borderScale, dr = sr * borderScale, dt = st * borderScale, db = sb * borderScale;
    Fit(dl, dr, dest.width);
    Fit(dt, db, dest.height);

    const std::array<float, 4> sx{source.x, source.x + sl, source.x + source.width - sr,
                                  source.x + source.width};
    const std::array<float, 4> sy{source.y, source.y + st, source.y + source.height - sb,
                                  source.y + source.height};
    const std::array<float, 4> dx{dest.x, dest.x + dl, dest.x + dest.width - dr, dest.x + dest.width};
    const std::array<float, 4> dy{dest.y, dest.y + dt, dest.y + dest.height - db, dest.y + dest.height};

    NineSlice slice;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect d{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            Rect s{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            // Borders that meet leave no middle to stretch: stretch the pixel line at the seam.
            if (column == 1 && s.width <= 0 && d.width > 0)
                s = {std::clamp(s.x - 0.5f, source.x, source.x + source.width - 1), s.y, 1, s.height};
            // With a source 8 high at y 0 and borders of 4, the seam is at 4 and the line covers
            // 3.5 to 4.5. The centre may already be one pixel wide from the column case.
            if (row == 1 && s.height <= 0 && d.height > 0)
                s = {s.x, std::clamp(s.y - 0.5f, source.y, source.y + source.height - 1), s.width, 1};
            // Skipped cells do not advance the count, so the used pieces are packed at the front.
            if (d.width <= 0 || d.height <= 0 || s.width <= 0 || s.height <= 0) continue;
            slice.pieces[slice.count++] = {s, d};
        }
    }
    return slice;
}

}  // namespace engine
