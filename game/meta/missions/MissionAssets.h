#pragma once
// The saved strings of a mission that name assets (the dish's atlas and sprite, the restaurant) are
// used only as keys the asset catalog or the configuration knows; anything else is a logged error,
// never something to open.
#include <string>

#include "engine/storage/Result.h"
#include "game/progression/records/MissionData.h"

namespace Brisolo::Managers::MissionAssets {

// "atlas[sprite]" of the recipe mission's dish, when its atlas is an atlas of the catalog.
engine::Result<std::string> DishPictureAddress(const MissionData& data);
// The mission's restaurant, when it is a configured one; "" for a mission without one.
engine::Result<std::string> RestaurantId(const MissionData& data);

}  // namespace Brisolo::Managers::MissionAssets
