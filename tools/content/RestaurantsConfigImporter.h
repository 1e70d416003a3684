#pragma once
// Turns a Lua configuration script into restaurant configuration records. The script returns a table
// of groups, each a table of restaurant tables; each restaurant table holds the record's texts under
// the record's member names. A value that is not a Lua string reads as absent.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/RestaurantConfig.h"
#include "tools/content/LuaSandbox.h"

namespace tools {

// The script's path under the read-only data folder: "LuaScripts/<name>.lua".
std::filesystem::path LuaScriptPath(const std::filesystem::path& dataFolder, std::string_view scriptName);

engine::Result<std::vector<Brisolo::Models::RestaurantConfig>> GenerateRestauranteConfig(
    std::string_view script, std::string_view scriptName = "RestaurantsConfig", LuaLimits limits = {});

// The records as the content files hold them: absent texts are left out, so they load back absent.
engine::Json RestaurantConfigsToJson(const std::vector<Brisolo::Models::RestaurantConfig>& configs);

}  // namespace tools
