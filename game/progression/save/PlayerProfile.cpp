/*
 * Creates missing sections on first use and copies the whole set to and from a SaveFile. Both
 * classes derive from ProfileSections, so one assignment through that base moves the sections
 * together, and a section added there needs no change to the copying.
 */
#include "game/progression/save/PlayerProfile.h"

#include "game/progression/NewProfile.h"
#include "game/services/privacy/PrivacySettingsHelper.h"

namespace Brisolo::Managers {
namespace {

template <class T>
T& Ensure(std::optional<T>& section) {
    if (!section) section.emplace();
    return *section;
}

}  // namespace

GeneralMissionData& PlayerProfile::GetGeneralMissionData() {
    return Ensure(generalMissionData);
}

DailyBonusData& PlayerProfile::GetDailyBonusData() {
    return Ensure(dailyBonusData);
}

AudioConfig& PlayerProfile::GetAudioConfig() {
    return Ensure(audioConfig);
}

GachaData& PlayerProfile::GetGachaData() {
    // A default-constructed section would not do here: the new-game contents come from NewProfile.
    if (!gachaData) gachaData = NewProfile::Gacha();
    return *gachaData;
}

StorePurchaseData& PlayerProfile::GetStorePurchaseData() {
    return Ensure(storePurchaseData);
}

PrivacySettings PlayerProfile::GetPrivacyConfig() {
    privacySettings = PrivacySettingsHelper::GetDevicePrivacySettings();
    return *privacySettings;
}

SaveFile PlayerProfile::TakeSnapshot() {
    // The sections the file always holds.
    GetGeneralMissionData();
    // Called for their side effect; the results are dropped.
    GetDailyBonusData();
    GetAudioConfig();
    GetGachaData();
    GetPrivacyConfig();
    SaveFile file;
    static_cast<ProfileSections&>(file) = *this;
    return file;
}

void PlayerProfile::Restore(const SaveFile& file) {
    // A replacement, not a merge: a section absent from the file becomes absent here too.
    static_cast<ProfileSections&>(*this) = file;
}

}  // namespace Brisolo::Managers
