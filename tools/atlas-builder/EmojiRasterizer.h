#pragma once
// Renders emoji glyphs from the colour emoji font with SDL_ttf. The font is a bitmap font with one
// strike (136x128 cells), so glyphs come out at that size and are scaled afterwards.
#include <string>
#include <vector>

#include "tools/atlas-builder/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace tools::atlas {

class EmojiRasterizer {
public:
    // Throws std::runtime_error when the font cannot be opened.
    explicit EmojiRasterizer(const std::string& fontPath);
    ~EmojiRasterizer();
    EmojiRasterizer(const EmojiRasterizer&) = delete;
    EmojiRasterizer& operator=(const EmojiRasterizer&) = delete;

    // True when the font has a glyph for every visible code point of the sequence.
    bool Provides(const std::vector<char32_t>& codepoints) const;
    // The glyph cell, trimmed to its visible pixels. Throws std::runtime_error when a glyph is
    // missing or the render fails.
    Image Render(const std::vector<char32_t>& codepoints) const;

private:
    TTF_Font* font = nullptr;
};

}  // namespace tools::atlas
