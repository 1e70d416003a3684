#include "game/content/UpgradableLevelInfo.h"

#include <string>

#include "game/content/ContentRemoteValues.h"
#include "game/frame/config/RemoteValueSource.h"

namespace Brisolo::Models {

namespace {
const std::string kUpgradeTimeExperimentKey = "AB_Test_Process_Time";
constexpr std::int32_t kFallbackUpgradeTime = 30;
}  // namespace

std::int32_t UpgradableLevelInfo::GetUpgradeTime() const {
    return GetUpgradeTime(ContentRemoteValues::Get());
}

std::int32_t UpgradableLevelInfo::GetUpgradeTime(const IRemoteValueSource* remote) const {
    const std::string variant = remote ? remote->GetStringValue(kUpgradeTimeExperimentKey) : std::string();
    std::int32_t time = upgradeTime;
    if (variant == "short")
        time = AB_upgradeTimeShort;
    else if (variant == "long")
        time = AB_upgradeTimeLong;
    else if (variant == "medium")
        time = AB_upgradeTimeMedium;
    // A variant the content has no time for falls back to the short one, then to a fixed half minute.
    if (time == 0) time = AB_upgradeTimeShort;
    return time == 0 ? kFallbackUpgradeTime : time;
}

}  // namespace Brisolo::Models
