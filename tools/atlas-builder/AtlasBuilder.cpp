/*
 * Draws the sprites of an atlas definition, packs them into one sheet and saves that sheet with
 * its index. Build works in definition order, and images, sizes and placements share that order,
 * so one position means the same sprite in each. RenderSprite makes a picture at its final size
 * before packing, while RenderSvg notes the files it reads in the caller's list. WriteAtlas is a
 * separate step that needs a finished BuiltAtlas.
 */
#include "tools/atlas-builder/AtlasBuilder.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "tools/atlas-builder/FrameIndex.h"
#include "tools/atlas-builder/ShelfPacker.h"
#include "tools/atlas-builder/SvgRasterizer.h"
#include "tools/atlas-builder/Treatment.h"
#include "tools/common/BuildOutput.h"

namespace tools::atlas {

// The rasterizer is held by reference, so it must outlive the builder.
AtlasBuilder::AtlasBuilder(std::filesystem::path root, const EmojiRasterizer& emojiFont)
    : artRoot(std::move(root)), emoji(emojiFont) {}

Image AtlasBuilder::RenderSvg(const std::string& relativePath, int width, int height,
                              std::vector<std::filesystem::path>& inputs) const {
    const std::filesystem::path path = artRoot / relativePath;
    if (!std::filesystem::is_regular_file(path))
        throw std::runtime_error("SVG " + path.string() + " does not exist");
    inputs.push_back(path);
    return RasterizeSvg(path.string(), width, height);
}

Image AtlasBuilder::RenderSprite(const SpriteDefinition& sprite,
                                 std::vector<std::filesystem::path>& inputs) const {
    try {
        Image image = sprite.svg.empty() ? emoji.Render(sprite.emoji).FittedInto(sprite.width, sprite.height)
                                         : RenderSvg(sprite.svg, sprite.width, sprite.height, inputs);
        // Flip and tint come before the overlays, so neither changes the art drawn on top.
        if (sprite.flipX || sprite.flipY) image = image.Flipped(sprite.flipX, sprite.flipY);
        if (sprite.tint) image.Tint(*sprite.tint, sprite.tintAmount);
        ApplyTreatmentColour(image, sprite.treatment);
        // The treatment's overlay goes on first and the sprite's own over it; both are rendered at
        // sprite size, so they line up at 0, 0.
        for (const std::string& overlay : {TreatmentOverlay(sprite.treatment), sprite.overlay})
            if (!overlay.empty())
                image.Composite(RenderSvg(overlay, sprite.width, sprite.height, inputs), 0, 0);
        return image;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("sprite \"" + sprite.name + "\": " + e.what());
    }
}

BuiltAtlas AtlasBuilder::Build(const AtlasDefinition& atlas) const {
    BuiltAtlas built;
    std::vector<Image> images;
    std::vector<PackSize> sizes;
    for (const SpriteDefinition& sprite : atlas.sprites) {
        images.push_back(RenderSprite(sprite, built.inputs));
        sizes.push_back({sprite.width, sprite.height});
    }
    const PackResult packing = PackShelves(sizes, atlas.padding, atlas.maxWidth);
    Image sheet(packing.width, packing.height);
    for (size_t i = 0; i < images.size(); ++i) {
        const PackPlacement& at = packing.placements[i];
        sheet.Composite(images[i], at.x, at.y);
        // Extrusion reads its border colours from the sheet, so the sprite must already be
        // composited there.
        sheet.ExtrudeEdges(at.x, at.y, images[i].Width(), images[i].Height(), atlas.padding);
    }
    built.width = packing.width;
    built.height = packing.height;
    built.rgba = sheet.ToStraightRgba8();
    built.index = MakeFrameIndex(atlas, packing);
    return built;
}

void WriteAtlas(const BuiltAtlas& atlas, const std::string& name, const std::filesystem::path& outDir) {
    std::filesystem::create_directories(outDir);
    const std::filesystem::path png = outDir / (name + ".png");
    const std::filesystem::path temporary = TemporaryPathFor(png);
    // The surface borrows the pixels instead of copying them, so atlas.rgba must stay alive while
    // it is in use. RGBA32 means bytes in r, g, b, a order on every platform.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(atlas.rgba.data()), atlas.width,
                                           atlas.height, 32, atlas.width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) throw std::runtime_error(std::string("cannot wrap the atlas pixels: ") + SDL_GetError());
    if (IMG_SavePNG(surface.get(), temporary.string().c_str()) != 0)
        throw std::runtime_error("cannot write " + temporary.string() + ": " + IMG_GetError());
    CommitTemporary(temporary, png);
    // The index is written last, so a failure to save the PNG leaves an existing index alone.
    WriteFileAtomically(outDir / (name + ".json"), atlas.index.dump(2) + "\n");
}

}  // namespace tools::atlas
