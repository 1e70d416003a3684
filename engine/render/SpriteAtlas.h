#pragma once
// A sprite atlas: one texture and its named frames, read from the frame index the atlas builder
// writes beside the PNG:
//   {"name", "image", "width", "height", "pixelsPerUnit"?,
//    "frames": {"sprite": {"x", "y", "w", "h", "border"?: [l, t, r, b], "pivot"?: [x, y]}}}
// A frame that does not fit the image or has bad numbers is logged and left out; the rest load.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Result.h"

namespace engine {

class SpriteAtlas {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // Frames of `index` cut from `texture`.
    static Result<std::shared_ptr<SpriteAtlas>> FromIndex(const Json& index,
                                                          std::shared_ptr<const Texture> texture);
    // Reads the index file and the image it names (relative to the index's folder).
    static Result<std::shared_ptr<SpriteAtlas>> Load(const std::filesystem::path& indexFile);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    // Null when there is no such frame, with an error naming the atlas and the sprite.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;
    // Null when there is no such frame, silently.
    std::shared_ptr<const Sprite> FindSprite(std::string_view spriteName) const;
    // In the index's order.
    const std::vector<std::string>& SpriteNames() const { return order_; }

private:
    std::string name_;
    std::shared_ptr<const Texture> texture_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::vector<std::string> order_;
};

}  // namespace engine
