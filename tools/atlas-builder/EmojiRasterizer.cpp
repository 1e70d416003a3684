/*
 * Turns a code point sequence into a cropped picture through SDL_ttf. The constructor opens the
 * font once and the destructor closes it. In between, Render asks Provides whether the glyphs
 * exist, draws the UTF-8 text, converts the surface to a known byte order and trims the resulting
 * Image.
 */
#include "tools/atlas-builder/EmojiRasterizer.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>

#include "tools/atlas-builder/AtlasDefinition.h"

namespace tools::atlas {

namespace {

// The only strike of the colour emoji font; any other size renders that strike anyway.
constexpr int kEmojiPointSize = 109;

// Joiners, variation selectors and tags shape a sequence but have no picture of their own.
bool IsInvisible(char32_t c) {
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

EmojiRasterizer::EmojiRasterizer(const std::string& fontPath) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    font = TTF_OpenFont(fontPath.c_str(), kEmojiPointSize);
    if (!font) throw std::runtime_error("cannot open emoji font " + fontPath + ": " + TTF_GetError());
}

EmojiRasterizer::~EmojiRasterizer() {
    // A throwing constructor runs no destructor, so font is an open font here.
    TTF_CloseFont(font);
}

// Invisible code points are passed over, so 2615 FE0F needs a glyph for 2615 alone.
bool EmojiRasterizer::Provides(const std::vector<char32_t>& codepoints) const {
    for (char32_t c : codepoints)
        if (!IsInvisible(c) && TTF_GlyphIsProvided32(font, c) == 0) return false;
    // An empty sequence passes the loop untested, so it is refused here.
    return !codepoints.empty();
}

Image EmojiRasterizer::Render(const std::vector<char32_t>& codepoints) const {
    if (!Provides(codepoints)) throw std::runtime_error("the emoji font has no glyph for it");
    const std::string text = EncodeUtf8(codepoints);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) throw std::runtime_error(std::string("glyph render failed: ") + TTF_GetError());
    // FromStraightRgba8 expects r, g, b, a bytes, so the surface is converted whatever format
    // SDL_ttf returned. Its pitch is passed along because rows may be padded.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(std::string("glyph conversion failed: ") + SDL_GetError());
    Image image = Image::FromStraightRgba8(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                                           rgba->pitch);
    Image trimmed = image.Trimmed();
    if (trimmed.Empty()) throw std::runtime_error("the glyph rendered with no visible pixels");
    return trimmed;
}

}  // namespace tools::atlas
