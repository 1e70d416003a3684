#pragma once
// The last prestige level whose rewards each restaurant has paid, kept in the stored settings beside
// the save file (the save's members are fixed). A restaurant without a mark starts from its current
// level, so levels a profile brought with it (an import, the prestige recount) are not paid again.
#include <string>

namespace engine {
class StoredSettings;
}

namespace Brisolo::Managers::PrestigeRewardMarks {

std::string Key(const std::string& restaurantId);
// The mark, first set to `currentLevel` when there is none.
int LastRewarded(engine::StoredSettings& settings, const std::string& restaurantId, int currentLevel);
void SetLastRewarded(engine::StoredSettings& settings, const std::string& restaurantId, int level);

}  // namespace Brisolo::Managers::PrestigeRewardMarks
