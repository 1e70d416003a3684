#pragma once
// Opened font files by file name and pixel size (SDL_ttf stays inside the .cpp). A file that cannot
// be opened is logged once and answered with null from then on.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/render/Bitmap.h"
#include "engine/render/text/TextMetrics.h"

namespace engine {

class FontCache {
public:
    explicit FontCache(std::filesystem::path folder);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    struct Face;  // one file at one size
    Face* Get(const std::string& file, int size);
    bool Exists(const std::string& file) const;

    static FontLineMetrics LineMetrics(Face& face);
    static bool Provides(Face& face, char32_t codepoint);
    static float Advance(Face& face, char32_t codepoint);

    struct GlyphImage {
        Bitmap image;  // white, coverage in alpha (or the glyph's own colours for colour fonts)
        int left = 0;  // of the image, from the pen position
        int top = 0;   // of the image, from the baseline (negative: above it)
    };
    static GlyphImage Render(Face& face, char32_t codepoint);

private:
    std::filesystem::path folder_;
    bool ready_ = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
    std::set<std::string> missing_;
};

}  // namespace engine
