#pragma once
// How each ingredient treatment changes a sprite: a colour change, then an optional overlay mark
// (an SVG of the art folder drawn over the whole sprite box).
#include <string>

#include "tools/atlas-builder/AtlasDefinition.h"
#include "tools/atlas-builder/Image.h"

namespace tools::atlas {

void ApplyTreatmentColour(Image& image, Treatment treatment);
// Art-folder path of the treatment's overlay SVG, or "" when it has none.
std::string TreatmentOverlay(Treatment treatment);

}  // namespace tools::atlas
