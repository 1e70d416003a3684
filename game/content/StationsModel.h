#pragma once
// One kind of kitchen station, keyed by objectType; a station in a scene names its kind by that key.
#include <cstdint>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"

namespace Brisolo::Models {

struct StationsModel {
    Text objectType;
    Text name;      // authoring name
    Text behavior;  // station keyword; decides the behaviour a scene object gets when a scene is laid out
    std::int32_t dispenserSlots = 0;  // authoring data: slot counts come from the upgrade level
    Text process;                     // the ProcessModel.process it runs
    Text ingredientId;                // what it gives out or holds
    Text upgradable;                  // the upgradable that governs it
    Text ingredientStatus;
    Text objectJson;  // authoring data
    Text beginSFX;    // "0" or empty plays nothing
    Text readySFX;
    std::int32_t unlockSeason = 0;  // from 1; used when no recipe needs the station
    std::int32_t unlockLevel = 0;
    Text multiStep1;  // authoring data
    Text multiStep2;  // authoring data

    bool IsValid() const { return NamesSomething(objectType); }
};
ENGINE_JSON_RECORD(StationsModel, objectType, name, behavior, dispenserSlots, process, ingredientId,
                   upgradable, ingredientStatus, objectJson, beginSFX, readySFX, unlockSeason, unlockLevel,
                   multiStep1, multiStep2)

}  // namespace Brisolo::Models
