/*
 * Turns an image description into vertices and triangle indices for one mesh. BuildImageMesh
 * rejects empty rectangles, works out the sprite's texture part and then picks one path: a plain
 * quad, nine slices, or a linear or radial fill. The paths append to the same UiMesh, and all but
 * the partial radial fill do so through AddQuad. Positions run with y up while texture coordinates
 * run down from the top, so each path has to reverse one against the other.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The sprite's part of its texture as normalized coordinates from the top-left.
Rect SpriteUv(const Sprite* sprite) {
    // A missing sprite or texture, or one without a size, gives the whole unit square, which also
    // keeps the divisions below away from zero.
    if (!sprite || !sprite->texture || sprite->texture->Width() <= 0 || sprite->texture->Height() <= 0)
        return {0, 0, 1, 1};
    const float w = static_cast<float>(sprite->texture->Width()),
                h = static_cast<float>(sprite->texture->Height());
    return {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
}

// Shrinks one side to match the sprite's aspect and centres the result in the space left over. A
// 200 by 100 rectangle with aspect 1 becomes 100 by 100, moved right by 50. Empty input comes back
// unchanged.
Rect KeepAspect(const Rect& rect, const Sprite* sprite) {
    if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const float aspect = sprite->Aspect();
    if (rect.width / rect.height > aspect) {
        const float width = rect.height * aspect;
        return {rect.x + (rect.width - width) / 2, rect.y, width, rect.height};
    }
    const float height = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - height) / 2, rect.width, height};
}

void AddSliced(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float borderScale) {
    const float tw = sprite.texture ? static_cast<float>(sprite.texture->Width()) : sprite.rect.width;
    const float th = sprite.texture ? static_cast<float>(sprite.texture->Height()) : sprite.rect.height;
    // The slicer works from the top-left with y down, like the texture.
    const Rect down{rect.x, -(rect.y + rect.height), rect.width, rect.height};
    const NineSlice slice = ComputeNineSlice(sprite.rect, sprite.border, down, borderScale);
    for (int i = 0; i < slice.count; ++i) {
        const SlicePiece& piece = slice.pieces[i];
        const Rect up{piece.dest.x, -(piece.dest.y + piece.dest.height), piece.dest.width, piece.dest.height};
        mesh.AddQuad(up, {piece.source.x / tw, piece.source.y / th, piece.source.width / tw,
                          piece.source.height / th});
    }
}

// Cuts the rectangle and its texture part by the same fraction, so the picture is uncovered and
// not squeezed. The origin shifts must come before the sizes shrink, because they use the full
// width or height. Filling a quarter of a width of 100 from the right moves x by 75 and leaves a
// width of 25.
void AddLinearFill(UiMesh& mesh, Rect rect, Rect uv, const ImageShape& shape) {
    const float f = Clamp01(shape.fillAmount);
    if (shape.fillMethod == FillMethod::Horizontal) {
        if (shape.fillOrigin == 1) {
            rect.x += rect.width * (1 - f);
            uv.x += uv.width * (1 - f);
        }
        rect.width *= f;
        uv.width *= f;
    } else {
        // uv runs down from the top while the rectangle runs up from the bottom.
        if (shape.fillOrigin == 1) {
            rect.y += rect.height * (1 - f);
        } else {
            // Filling from the bottom keeps the rectangle's lower edge, so the texture part has to
            // skip its upper rows instead.
            uv.y += uv.height * (1 - f);
        }
        rect.height *= f;
        uv.height *= f;
    }
    mesh.AddQuad(rect, uv);
}

// Where a ray from the rectangle's centre at `angle` leaves it.
Vec2 EdgePoint(const Rect& rect, float angle) {
    const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const float c = std::cos(angle), s = std::sin(angle);
    // A ray nearly parallel to a pair of edges gets a huge distance, so the other pair decides and
    // nothing is divided by zero. For a 200 by 100 rectangle at 45 degrees the distances are about
    // 141 and 71, so the ray leaves through the top at (50, 50) from the centre.
    const float tx = std::fabs(c) > 1e-6f ? (rect.width / 2) / std::fabs(c) : 1e30f;
    const float ty = std::fabs(s) > 1e-6f ? (rect.height / 2) / std::fabs(s) : 1e30f;
    const float t = std::min(tx, ty);
    return {centre.x + c * t, centre.y + s * t};
}

// Builds a triangle fan from the centre to the points on the outline that the sweep covers. A full
// fill is a plain quad instead.
void AddRadialFill(UiMesh& mesh, const Rect& rect, const Rect& uv, const ImageShape& shape) {
    const float f = Clamp01(shape.fillAmount);
    if (f >= 1) {
        mesh.AddQuad(rect, uv);
        return;
    }
    const float origins[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    // The clamp keeps an out-of-range origin inside the table.
    const float start = origins[std::clamp(shape.fillOrigin, 0, 3)];
    // Angles grow counterclockwise with y up, so a clockwise fill runs through them negatively.
    const float direction = shape.fillClockwise ? -1.0f : 1.0f;
    const float sweep = f * 2 * kPi;
    const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};

    // The outline of the filled part: the start edge point, the corners it sweeps past, the end point.
    std::vector<std::pair<float, Vec2>> rim{{0.0f, EdgePoint(rect, start)}};
    const Vec2 corners[] = {{rect.x, rect.y},
                            {rect.x + rect.width, rect.y},
                            {rect.x + rect.width, rect.y + rect.height},
                            {rect.x, rect.y + rect.height}};
    for (const Vec2& corner : corners) {
        float travelled = direction * (std::atan2(corner.y - centre.y, corner.x - centre.x) - start);
        // The remainder keeps the sign of its input, so a negative one is lifted by a full turn.
        // In a square filled clockwise from the bottom, the bottom-left corner lies an eighth of a
        // turn along, so a quarter fill includes it.
        travelled = std::fmod(travelled, 2 * kPi);
        if (travelled < 0) travelled += 2 * kPi;
        // The strict comparisons leave out a corner that coincides with the start or the end
        // point, as those points are in the rim already.
        if (travelled > 0 && travelled < sweep) rim.emplace_back(travelled, corner);
    }
    rim.emplace_back(sweep, EdgePoint(rect, start + direction * sweep));
    // The corners were tested in a fixed order, but the fan needs them in the order the sweep
    // meets them.
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Maps a position to its place in the texture part, turning y over. It divides by the
    // rectangle's size, so it relies on empty rectangles having been turned away earlier.
    auto uvOf = [&](Vec2 p) {
        return Vec2{uv.x + (p.x - rect.x) / rect.width * uv.width,
                    uv.y + (1 - (p.y - rect.y) / rect.height) * uv.height};
    };
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({centre, uvOf(centre)});
    for (const auto& point : rim) mesh.vertices.push_back({point.second, uvOf(point.second)});
    // The centre is vertex `base` and the rim starts at `base + 1`. Three rim points give two
    // triangles: (0, 1, 2) and (0, 2, 3), counted from `base`.
    for (int i = 1; i + 1 < static_cast<int>(rim.size()) + 1; ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace

void UiMesh::AddQuad(const Rect& rect, const Rect& uv) {
    // An empty quad adds nothing, so callers can pass slices or fills of zero size.
    if (rect.width <= 0 || rect.height <= 0) return;
    // Indices count from the vertices already present, which lets several quads share one mesh.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{rect.x, rect.y + rect.height}, {uv.x, uv.y}});
    vertices.push_back({{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y}});
    vertices.push_back({{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y + uv.height}});
    vertices.push_back({{rect.x, rect.y}, {uv.x, uv.y + uv.height}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

float UiMesh::Area() const {
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        // The absolute value counts triangles of either winding, since a radial fill winds by its
        // direction. Overlapping triangles are counted twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

UiMesh BuildImageMesh(const ImageShape& shape) {
    UiMesh mesh;
    if (shape.rect.width <= 0 || shape.rect.height <= 0) return mesh;
    const Rect uv = SpriteUv(shape.sprite);
    switch (shape.type) {
        case ImageType::Sliced:
            // Without a sprite or a border there is nothing to slice, so the image is one
            // stretched quad. The sliced type ignores `preserveAspect`.
            if (shape.sprite && !shape.sprite->border.IsZero()) {
                AddSliced(mesh, shape.rect, *shape.sprite, shape.borderScale);
                break;
            }
            mesh.AddQuad(shape.rect, uv);
            break;
        case ImageType::Filled: {
            if (shape.fillAmount <= 0) break;
            const Rect rect = shape.preserveAspect ? KeepAspect(shape.rect, shape.sprite) : shape.rect;
            if (shape.fillMethod == FillMethod::Radial360) {
                AddRadialFill(mesh, rect, uv, shape);
            } else {
                AddLinearFill(mesh, rect, uv, shape);
            }
            break;
        }
        case ImageType::Simple:
            mesh.AddQuad(shape.preserveAspect ? KeepAspect(shape.rect, shape.sprite) : shape.rect, uv);
            break;
    }
    return mesh;
}

}  // namespace engine
