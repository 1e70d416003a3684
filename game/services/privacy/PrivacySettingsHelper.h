#pragma once
// The privacy answer in the device's stored settings, as the record's JSON text. Every reader reads it
// afresh, so an answer given anywhere is seen by the next reader.
#include "game/services/privacy/PrivacySettings.h"

namespace Brisolo {

class PrivacySettingsHelper {
public:
    static constexpr const char* PRIVACY_PREFS = "brisolo_privacy_config";

    // The stored answer. Nothing stored, an empty text, or a text that is not the record (logged) reads
    // as a new record, not answered, so the question is asked again; that record is not stored.
    static Managers::PrivacySettings GetDevicePrivacySettings();
    // Stores the answer at once.
    static void SetDevicePrivacySettings(const Managers::PrivacySettings& privacySettings);
};

}  // namespace Brisolo
