#pragma once
// One entry of a sound group: a sound id and the clip it adds to that id. A group may name one id in
// several items; each adds one more clip, and a request for the id picks one of them.
#include <string>

#include "engine/assets/AssetLocation.h"

namespace Brisolo {

struct AudioItem {
    std::string audioID;
    engine::AssetLocation audioReference;  // a streamed clip (catalog type "audio")
};

}  // namespace Brisolo
