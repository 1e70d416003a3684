#pragma once
// Consistency checks of authored content, for authors and for the content tests: every problem found
// is one readable line naming the restaurant and the record. The game's queries assume content that
// passes them (every level reachable, every index held, every key resolvable).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/RestaurantData.h"
#include "game/frame/config/BrisoloConfiguration.h"

namespace Brisolo::Models {

std::vector<std::string> FindContentProblems(const RestaurantData& data);

// The configuration against the content records it lists, by restaurant id.
std::vector<std::string> FindConfigurationProblems(
    const BrisoloConfiguration& configuration,
    const std::map<std::string, std::shared_ptr<const RestaurantData>>& contents);

}  // namespace Brisolo::Models
