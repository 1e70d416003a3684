#pragma once
// The frame sizes of built sprite atlases, read at once from their frame index, so a layout can size
// colliders and drawing orders and refuse a sprite the atlas lacks while the scene is being built
// (the sprites themselves still load the usual way).
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/storage/JsonRecord.h"

namespace MapExporter {

class AtlasFrameIndex {
public:
    // The size in scene units (100 pixels to a unit) of "atlas[name]"; none when the address is
    // malformed or names no frame, with `why` set.
    std::optional<engine::Vec2> FrameSize(const std::string& address, std::string& why);

private:
    const engine::Json* Frames(const std::string& atlas, std::string& why);

    std::map<std::string, std::optional<engine::Json>> frames_;  // by atlas address; none: unreadable
    std::map<std::string, std::string> failures_;
};

}  // namespace MapExporter
