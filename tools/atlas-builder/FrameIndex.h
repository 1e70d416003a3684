#pragma once
// The JSON frame index written beside each atlas PNG.
#include <nlohmann/json.hpp>

#include "tools/atlas-builder/AtlasDefinition.h"
#include "tools/atlas-builder/ShelfPacker.h"

namespace tools::atlas {

// {"name", "image", "width", "height", "frames": {sprite: {"x","y","w","h"[,"border"]}}}; frames
// in definition order.
nlohmann::ordered_json MakeFrameIndex(const AtlasDefinition& atlas, const PackResult& packing);

}  // namespace tools::atlas
