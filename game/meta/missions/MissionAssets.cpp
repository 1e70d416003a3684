/*
 * Turns the asset names saved in a mission into addresses that can be loaded, after checking them
 * against the asset catalog or the configured restaurants. A refused name is logged and comes back
 * as a failed Result, so callers test the result before they read its value. The dish picture
 * passes through the same sprite check as other pictures, and the restaurant's display name is
 * looked up only once its id has passed.
 */
#include "game/meta/missions/MissionAssets.h"

#include <fmt/format.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/RestaurantIds.h"

namespace Brisolo::Managers::MissionAssets {
namespace {

engine::Result<std::string> Failed(std::string error) {
    engine::Log::Error("{}", error);
    return engine::Result<std::string>::Failure(std::move(error));
}

// Without a running engine or a catalog the answer is false, so sprite addresses are refused until
// that service exists.
bool IsAtlas(const std::string& address) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    const engine::AssetCatalog* catalog = engine ? engine->Service<engine::AssetCatalog>() : nullptr;
    if (!catalog) return false;
    const auto location = catalog->Find(address);
    return location && location->type == "atlas";
}

}  // namespace

engine::Result<std::string> SpriteAddress(const std::string& atlas, const std::string& sprite) {
    // Brackets separate the two parts of "atlas[sprite]"; a sprite called "a]b" would change how
    // the address reads, so it is refused before the catalog is asked.
    if (sprite.empty() || sprite.find_first_of("[]") != std::string::npos)
        return Failed(fmt::format("The picture \"{}\" is not a sprite name", sprite));
    if (!IsAtlas(atlas))
        return Failed(fmt::format("The picture's atlas \"{}\" is not an atlas of the asset catalog", atlas));
    return engine::Result<std::string>::Success(AtlasSpriteLoader::SpriteAddress(atlas, sprite));
}

engine::Result<std::string> DishPictureAddress(const MissionData& data) {
    return SpriteAddress(data.recipeAtlas, data.recipeImageName);
}

engine::Result<std::string> RestaurantId(const MissionData& data) {
    // An empty id is a success, because a mission may have no restaurant. Callers have to test for
    // "" as well as for failure, as RestaurantName does.
    if (data.restaurant.empty() || RestaurantIds::IsKnown(data.restaurant))
        return engine::Result<std::string>::Success(data.restaurant);
    return Failed(
        fmt::format("The mission's restaurant \"{}\" is not a configured restaurant", data.restaurant));
}

std::string RestaurantName(const MissionData& data) {
    const engine::Result<std::string> id = RestaurantId(data);
    const auto* texts = LocalizationSystem::LocalizationManager::GetInstance();
    if (!id || id.Value().empty() || !texts) return {};
    for (const RestaurantMap& entry : GameConfiguration::Get().restaurants)
        if (entry.restaurantId == id.Value()) return texts->GetTextByKey(entry.restaurantNamelocalekey);
    return {};
}

}  // namespace Brisolo::Managers::MissionAssets
