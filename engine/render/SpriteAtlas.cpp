/*
 * Turns a JSON frame index and a texture into shared, immutable sprites found by name. Load reads
 * and parses the index file, decodes the image it names and hands both to FromIndex, which checks
 * the atlas-wide values and then converts the frames one at a time. An error in the index as a
 * whole fails the atlas, while an error in one frame costs only that frame. Each sprite shares
 * ownership of the texture, so it stays usable after the atlas is gone.
 */
#include "engine/render/SpriteAtlas.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsWhole(const Json& value) {
    // A number written as 3.0 is not an integer to the JSON library and is refused, as is -1.
    return value.is_number_integer() && value.get<long long>() >= 0;
}

// Numbers of a JSON array, when it is an array of exactly `count` numbers.
bool ReadNumbers(const Json& array, std::size_t count, float* out) {
    if (!array.is_array() || array.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!array[i].is_number()) return false;
        // When a later entry is bad, out already holds the earlier ones, so callers use it only
        // after a true result.
        out[i] = array[i].get<float>();
    }
    return true;
}

// The frame as a sprite, or the reason it cannot be one.
Result<Sprite> ReadFrame(const std::string& name, const Json& frame, const Texture& texture,
                         float pixelsPerUnit) {
    // The failure texts are sentence endings: FromIndex logs them after the atlas and frame names.
    if (!frame.is_object()) return Result<Sprite>::Failure("is not an object");
    for (const char* key : {"x", "y", "w", "h"}) {
        if (!frame.contains(key) || !IsWhole(frame[key]))
            return Result<Sprite>::Failure(std::string("has no whole number \"") + key + "\"");
    }
    Sprite sprite;
    sprite.name = name;
    sprite.rect = {frame["x"].get<float>(), frame["y"].get<float>(), frame["w"].get<float>(),
                   frame["h"].get<float>()};
    // The check above lets 0 through, which is fine for x and y but not for a side.
    if (sprite.rect.width <= 0 || sprite.rect.height <= 0) return Result<Sprite>::Failure("is empty");
    // Touching the edge is allowed: in a texture 128 wide, x 96 with w 32 fits and x 97 does not.
    if (sprite.rect.x + sprite.rect.width > static_cast<float>(texture.Width()) ||
        sprite.rect.y + sprite.rect.height > static_cast<float>(texture.Height()))
        return Result<Sprite>::Failure("reaches outside the image");
    sprite.pixelsPerUnit = pixelsPerUnit;
    if (frame.contains("border")) {
        float b[4];
        if (!ReadNumbers(frame["border"], 4, b) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0)
            return Result<Sprite>::Failure("has a bad \"border\" (expected [left, top, right, bottom])");
        sprite.border = {b[0], b[1], b[2], b[3]};
    }
    if (frame.contains("pivot")) {
        float p[2];
        // Unlike a border, a pivot may be negative or above 1, which puts it outside the picture.
        if (!ReadNumbers(frame["pivot"], 2, p))
            return Result<Sprite>::Failure("has a bad \"pivot\" (expected [x, y])");
        sprite.pivot = {p[0], p[1]};
    }
    return Result<Sprite>::Success(std::move(sprite));
}

}  // namespace

Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::FromIndex(const Json& index,
                                                            std::shared_ptr<const Texture> texture) {
    using R = Result<std::shared_ptr<SpriteAtlas>>;
    if (!index.is_object()) return R::Failure("the frame index is not an object");
    if (!index.contains("frames") || !index["frames"].is_object())
        return R::Failure("the frame index has no \"frames\"");
    if (!texture) return R::Failure("the atlas has no texture");
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ =
        index.contains("name") && index["name"].is_string() ? index["name"].get<std::string>() : "";
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    if (index.contains("pixelsPerUnit")) {
        const Json& value = index["pixelsPerUnit"];
        if (!value.is_number() || value.get<float>() <= 0)
            return R::Failure("\"pixelsPerUnit\" is not a positive number");
        pixelsPerUnit = value.get<float>();
    }
    for (const auto& [name, frame] : index["frames"].items()) {
        Result<Sprite> sprite = ReadFrame(name, frame, *texture, pixelsPerUnit);
        if (!sprite) {
            Log::Error("Sprite atlas \"{}\": frame \"{}\" {}; left out", atlas->name_, name, sprite.Error());
            continue;
        }
        Sprite value = std::move(sprite).Value();
        // ReadFrame used the texture only for its size; the shared ownership is attached here.
        value.texture = texture;
        atlas->sprites_.emplace(name, std::make_shared<const Sprite>(std::move(value)));
        // Reached only for frames that were kept, so each name listed here can be found in
        // sprites_.
        atlas->order_.push_back(name);
    }
    // Moved only now, because the loop above copies the pointer into each sprite.
    atlas->texture_ = std::move(texture);
    return R::Success(std::move(atlas));
}

Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::Load(const std::filesystem::path& indexFile) {
    using R = Result<std::shared_ptr<SpriteAtlas>>;
    std::ifstream in(indexFile, std::ios::binary);
    if (!in) return R::Failure("cannot read " + indexFile.string());
    std::ostringstream text;
    text << in.rdbuf();
    Result<Json> index = ParseJson(text.str());
    if (!index) return R::Failure(indexFile.string() + ": " + index.Error());
    // A reference into index, which therefore has to live until FromIndex has returned.
    const Json& json = index.Value();
    if (!json.is_object() || !json.contains("image") || !json["image"].is_string())
        return R::Failure(indexFile.string() + ": no \"image\"");
    Bitmap pixels;
    std::string error;
    if (!Bitmap::LoadPng(indexFile.parent_path() / json["image"].get<std::string>(), pixels, error))
        return R::Failure(error);
    // Frames are checked against the size of the decoded image; the width and height written in
    // the index are not read.
    R atlas = FromIndex(json, std::make_shared<const Texture>(std::move(pixels)));
    if (!atlas) return R::Failure(indexFile.string() + ": " + atlas.Error());
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::FindSprite(std::string_view spriteName) const {
    const auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto sprite = FindSprite(spriteName);
    if (!sprite) Log::Error("Sprite atlas \"{}\" has no sprite \"{}\"", name_, spriteName);
    return sprite;
}

}  // namespace engine
