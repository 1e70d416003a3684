#include "tools/atlas-builder/Treatment.h"

namespace tools::atlas {

void ApplyTreatmentColour(Image& image, Treatment treatment) {
    switch (treatment) {
        case Treatment::Raw:
            // Paler and a little cooler: uncooked dough and meat read as not done yet.
            image.Desaturate(0.25f);
            image.Tint(Color{1.0f, 0.93f, 0.9f, 1}, 1.0f);
            break;
        case Treatment::Cooked:
            // Golden brown crust.
            image.Desaturate(0.55f);
            image.Tint(Color{0.8f, 0.52f, 0.3f, 1}, 1.0f);
            break;
        case Treatment::Burnt:
            // Charred: nearly grey, dark, with a warm cocoa cast so it still reads as food.
            image.Desaturate(0.8f);
            image.Tint(Color{0.55f, 0.42f, 0.34f, 1}, 1.0f);
            image.Scale(0.85f);
            break;
        case Treatment::None:
        case Treatment::Cut:
        case Treatment::Filled:
            break;
    }
}

std::string TreatmentOverlay(Treatment treatment) {
    switch (treatment) {
        case Treatment::Burnt:
            return "overlays/smoke.svg";
        case Treatment::Cut:
            return "overlays/cut.svg";
        case Treatment::Filled:
            return "overlays/filled.svg";
        case Treatment::None:
        case Treatment::Raw:
        case Treatment::Cooked:
            break;
    }
    return "";
}

}  // namespace tools::atlas
