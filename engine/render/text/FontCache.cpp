/*
 * Opens fonts through SDL_ttf and reads line metrics, advances and glyph images from them. Get
 * hands out faces that the cache owns, and the static methods work on those, so a face must not be
 * used after its cache is gone. Nothing is opened when SDL_ttf failed to start or the folder is
 * empty.
 */
#include "engine/render/text/FontCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

struct FontCache::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

FontCache::FontCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error("Fonts are unavailable: {}", TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts have to be closed while SDL_ttf is still running; left to the member's own
    // destruction, they would be closed after TTF_Quit.
    faces_.clear();
    if (ready_) TTF_Quit();
}

bool FontCache::Exists(const std::string& file) const {
    // With an error code the check answers false on a file system error instead of throwing.
    std::error_code error;
    return !folder_.empty() && std::filesystem::is_regular_file(folder_ / file, error);
}

FontCache::Face* FontCache::Get(const std::string& file, int size) {
    if (!ready_ || folder_.empty()) return nullptr;
    const auto key = std::make_pair(file, size);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    // Failures are kept by file alone, so one failed size also rules out the others.
    if (missing_.contains(file)) return nullptr;
    TTF_Font* font = TTF_OpenFont((folder_ / file).string().c_str(), size);
    if (!font) {
        Log::Error("Font {} could not be opened: {}", (folder_ / file).string(), TTF_GetError());
        missing_.insert(file);
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->font = font;
    return faces_.emplace(key, std::move(face)).first->second.get();
}

FontLineMetrics FontCache::LineMetrics(Face& face) {
    // SDL_ttf gives the descent as a negative number below the baseline; here it becomes a
    // positive distance.
    return {static_cast<float>(TTF_FontAscent(face.font)), static_cast<float>(-TTF_FontDescent(face.font)),
            static_cast<float>(TTF_FontLineSkip(face.font))};
}

bool FontCache::Provides(Face& face, char32_t codepoint) {
    return TTF_GlyphIsProvided32(face.font, codepoint) != 0;
}

float FontCache::Advance(Face& face, char32_t codepoint) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

FontCache::GlyphImage FontCache::Render(Face& face, char32_t codepoint) {
    GlyphImage glyph;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // RGBA32 means the bytes lie in the order R, G, B, A on any byte order of the machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return glyph;
    glyph.image = Bitmap::FromRgbaRows(rgba->pixels, rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    // The surface is a cell as high as the font with the baseline at its ascent; a glyph reaching
    // left of the pen widens it to the left.
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(face.font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    // A minX of -2 puts the image 2 pixels left of the pen; a positive one is already blank space
    // inside the image, so left stays 0.
    glyph.left = std::min(0, minX);
    glyph.top = -TTF_FontAscent(face.font);
    return glyph;
}

}  // namespace engine
