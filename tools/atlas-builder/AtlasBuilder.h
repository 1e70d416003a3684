#pragma once
// Turns an atlas definition into the atlas image and its frame index.
#include <cstdint>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/atlas-builder/AtlasDefinition.h"
#include "tools/atlas-builder/EmojiRasterizer.h"
#include "tools/atlas-builder/Image.h"

namespace tools::atlas {

struct BuiltAtlas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows of width * 4 bytes
    nlohmann::ordered_json index;
    std::vector<std::filesystem::path> inputs;  // every SVG read, for the dependency file
};

class AtlasBuilder {
public:
    AtlasBuilder(std::filesystem::path artRoot, const EmojiRasterizer& emoji);

    // One sprite at its final size with flip, tint, treatment and overlays applied. Throws
    // std::runtime_error naming the sprite when its glyph or an SVG is missing.
    Image RenderSprite(const SpriteDefinition& sprite, std::vector<std::filesystem::path>& inputs) const;
    BuiltAtlas Build(const AtlasDefinition& atlas) const;

private:
    Image RenderSvg(const std::string& relativePath, int width, int height,
                    std::vector<std::filesystem::path>& inputs) const;

    std::filesystem::path artRoot;
    const EmojiRasterizer& emoji;
};

// Writes <outDir>/<name>.png and <outDir>/<name>.json; throws std::runtime_error.
void WriteAtlas(const BuiltAtlas& atlas, const std::string& name, const std::filesystem::path& outDir);

}  // namespace tools::atlas
