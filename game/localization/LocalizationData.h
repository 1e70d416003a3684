#pragma once
// One language the game offers: its system-language number and the catalog address of its text table.
#include <string>

#include "engine/device/SystemLanguage.h"
#include "engine/storage/JsonRecord.h"

namespace Brisolo::LocalizationSystem {

struct LocalizationData {
    int systemLanguage = static_cast<int>(engine::SystemLanguage::Unknown);
    std::string localizationReference;
};
ENGINE_JSON_RECORD(LocalizationData, systemLanguage, localizationReference)

}  // namespace Brisolo::LocalizationSystem
