#pragma once
// The saved strings of a mission that name assets (the dish's atlas and sprite, the restaurant) are
// used only as keys the asset catalog or the configuration knows; anything else is a logged error,
// never something to open.
#include <string>

#include "engine/storage/Result.h"
#include "game/progression/records/MissionData.h"

namespace Brisolo::Managers::MissionAssets {

// "atlas[sprite]" when the atlas is an atlas of the catalog and the sprite a plain name.
engine::Result<std::string> SpriteAddress(const std::string& atlas, const std::string& sprite);
// The same for the recipe mission's dish.
engine::Result<std::string> DishPictureAddress(const MissionData& data);
// The mission's restaurant, when it is a configured one; "" for a mission without one.
engine::Result<std::string> RestaurantId(const MissionData& data);
// The mission's restaurant name in the player's language; "" without a (configured) restaurant.
std::string RestaurantName(const MissionData& data);

}  // namespace Brisolo::Managers::MissionAssets
