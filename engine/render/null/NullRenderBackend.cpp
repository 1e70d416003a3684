/*
 * Records draw calls in place of drawing them. DrawTriangles appends each call's vertices to one
 * shared array and notes where they start, along with the clip that SetClip last gave.
 */
#include "engine/render/null/NullRenderBackend.h"

#include <algorithm>
#include <limits>

namespace engine {

void NullRenderBackend::BeginFrame(Color) {
    // The record is emptied here and not in Present, so a finished frame can be read until the
    // next one begins.
    clip_.reset();
    calls_.clear();
    vertices_.clear();
}

void NullRenderBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices) {
    if (vertices.empty() || recording_ == Recording::Nothing) return;
    DrawCall call;
    call.texture = texture;
    // An offset and not a pointer, because vertices_ may move as it grows: after calls of 4 and 3
    // vertices the next starts at 7.
    call.firstVertex = vertices_.size();
    call.vertexCount = vertices.size();
    call.triangleCount = indices.size() / 3;
    call.clip = clip_;
    call.color = vertices.front().color;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const Vertex& v : vertices) {
        minX = std::min(minX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxX = std::max(maxX, v.position.x);
        maxY = std::max(maxY, v.position.y);
    }
    call.bounds = {minX, minY, maxX - minX, maxY - minY};
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    calls_.push_back(call);
}

bool NullRenderBackend::ReadPixels(Bitmap&, std::string& error) {
    error = "a headless run draws nothing; run with a window (or SDL_VIDEODRIVER=offscreen) for screenshots";
    return false;
}

}  // namespace engine
