/*
 * Builds the JSON that maps each sprite name to its rectangle in the sheet, taking positions from
 * the packing and sizes from the definition.
 */
#include "tools/atlas-builder/FrameIndex.h"

namespace tools::atlas {

nlohmann::ordered_json MakeFrameIndex(const AtlasDefinition& atlas, const PackResult& packing) {
    nlohmann::ordered_json index;
    index["name"] = atlas.name;
    index["image"] = atlas.name + ".png";
    index["width"] = packing.width;
    index["height"] = packing.height;
    nlohmann::ordered_json frames = nlohmann::ordered_json::object();
    // Placements are matched to sprites by position, so the packing must come from sizes listed in
    // the same order.
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        const SpriteDefinition& sprite = atlas.sprites[i];
        nlohmann::ordered_json frame;
        frame["x"] = packing.placements[i].x;
        frame["y"] = packing.placements[i].y;
        frame["w"] = sprite.width;
        frame["h"] = sprite.height;
        if (sprite.border) frame["border"] = *sprite.border;
        frames[sprite.name] = std::move(frame);
    }
    index["frames"] = std::move(frames);
    return index;
}

}  // namespace tools::atlas
