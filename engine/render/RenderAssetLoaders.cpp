/*
 * Teaches the asset catalog to load a sprite atlas, to pick one frame out of a loaded atlas, and
 * to load a single PNG as a sprite. The functions return null on failure and pass the reason back
 * through `error`.
 */
#include "engine/render/RenderAssetLoaders.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

std::shared_ptr<SpriteAtlas> LoadAtlas(const std::filesystem::path& path, std::string& error) {
    auto atlas = SpriteAtlas::Load(path);
    if (!atlas) {
        error = atlas.Error();
        return nullptr;
    }
    return std::move(atlas).Value();
}

std::shared_ptr<const Sprite> FindFrame(const std::shared_ptr<const SpriteAtlas>& atlas,
                                        const std::string& name, std::string& error) {
    // The pointer held here goes away on return, so the result relies on the atlas itself keeping
    // the sprite alive.
    std::shared_ptr<const Sprite> sprite = atlas->FindSprite(name);
    if (!sprite) {
        error = "sprite atlas \"" + atlas->Name() + "\" has no sprite \"" + name + "\"";
        return nullptr;
    }
    // Shares the atlas's ownership, so a held sprite keeps its atlas (and texture) loaded.
    return std::shared_ptr<const Sprite>(atlas, sprite.get());
}

std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& path, std::string& error) {
    Bitmap pixels;
    if (!Bitmap::LoadPng(path, pixels, error)) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path.stem().string();
    // The size has to be read before the bitmap is moved into the texture below.
    sprite->rect = {0, 0, static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
    sprite->pixelsPerUnit = SpriteAtlas::kDefaultPixelsPerUnit;
    sprite->texture = std::make_shared<const Texture>(std::move(pixels));
    return sprite;
}

}  // namespace

void RegisterRenderLoaders(AssetCatalog& catalog) {
    catalog.RegisterLoader<SpriteAtlas>("atlas", LoadAtlas);
    // Uses the same "atlas" key as the loader above, whose result is what FindFrame searches.
    catalog.RegisterSubAssets<SpriteAtlas, Sprite>("atlas", FindFrame);
    catalog.RegisterLoader<Sprite>("sprite", LoadSprite);
}

}  // namespace engine
