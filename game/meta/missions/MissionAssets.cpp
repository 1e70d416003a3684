#include "game/meta/missions/MissionAssets.h"

#include <fmt/format.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/progression/RestaurantIds.h"

namespace Brisolo::Managers::MissionAssets {
namespace {

engine::Result<std::string> Failed(std::string error) {
    engine::Log::Error("{}", error);
    return engine::Result<std::string>::Failure(std::move(error));
}

bool IsAtlas(const std::string& address) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    const engine::AssetCatalog* catalog = engine ? engine->Service<engine::AssetCatalog>() : nullptr;
    if (!catalog) return false;
    const auto location = catalog->Find(address);
    return location && location->type == "atlas";
}

}  // namespace

engine::Result<std::string> DishPictureAddress(const MissionData& data) {
    const std::string& name = data.recipeImageName;
    if (name.empty() || name.find_first_of("[]") != std::string::npos)
        return Failed(fmt::format("The recipe mission's dish picture \"{}\" is not a sprite name", name));
    if (!IsAtlas(data.recipeAtlas))
        return Failed(fmt::format("The recipe mission's atlas \"{}\" is not an atlas of the asset catalog",
                                  data.recipeAtlas));
    return engine::Result<std::string>::Success(AtlasSpriteLoader::SpriteAddress(data.recipeAtlas, name));
}

engine::Result<std::string> RestaurantId(const MissionData& data) {
    if (data.restaurant.empty() || RestaurantIds::IsKnown(data.restaurant))
        return engine::Result<std::string>::Success(data.restaurant);
    return Failed(
        fmt::format("The mission's restaurant \"{}\" is not a configured restaurant", data.restaurant));
}

}  // namespace Brisolo::Managers::MissionAssets
