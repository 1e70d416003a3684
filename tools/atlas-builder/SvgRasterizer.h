#pragma once
// Renders SVG files of the art folder with librsvg.
#include <string>

#include "tools/atlas-builder/Image.h"

namespace tools::atlas {

// Renders the whole document scaled to fit a width x height canvas (the SVG's own aspect rule
// applies). Throws std::runtime_error naming the file when it is missing or malformed.
Image RasterizeSvg(const std::string& path, int width, int height);

}  // namespace tools::atlas
