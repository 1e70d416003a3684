#pragma once
// What an atlas definition file (art/atlases/<name>.json) says: the atlas and its sprites.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/atlas-builder/Image.h"

namespace tools::atlas {

// The looks an ingredient takes on when a station processes it and the font has no glyph for it.
enum class Treatment { None, Raw, Cooked, Burnt, Cut, Filled };

struct SpriteDefinition {
    std::string name;
    // Exactly one source: an emoji (Unicode scalar values, rendered from the emoji font) or an SVG
    // file relative to the art folder.
    std::vector<char32_t> emoji;
    std::string svg;
    int width = 0;
    int height = 0;
    bool flipX = false;
    bool flipY = false;
    Treatment treatment = Treatment::None;
    std::optional<Color> tint;
    float tintAmount = 1.0f;
    // Extra SVG (relative to the art folder) drawn over the sprite, after the treatment.
    std::string overlay;
    // Nine-slice borders (left, top, right, bottom) for panels and buttons, in sprite pixels.
    std::optional<std::array<int, 4>> border;
};

struct AtlasDefinition {
    std::string name;
    int padding = 2;
    int maxWidth = 2048;
    std::vector<SpriteDefinition> sprites;
};

// Parses and validates a definition; throws std::runtime_error naming the sprite at fault.
AtlasDefinition ParseAtlasDefinition(const std::string& jsonText);

// "1F354" or "2615 FE0F" (space separated hex code points) -> scalar values.
std::vector<char32_t> ParseCodepoints(const std::string& text);
std::string EncodeUtf8(const std::vector<char32_t>& codepoints);
// Sprite and atlas names are lower_snake_case: [a-z][a-z0-9_]*.
bool IsLowerSnakeCase(const std::string& name);

}  // namespace tools::atlas
