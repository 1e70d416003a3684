#pragma once
// When a station may be used: every behaviour applies one of these rules at each station refresh.
#include <cstdint>

namespace Brisolo::Gameplay {

enum class StationLockRule : std::int32_t {
    TypeAndSlots,   // processing, mixing, multi-step stations: type unlocked and enough slots
    TypeOrSlots,    // tap-to-produce, instant processing: either is enough
    TypeOnly,       // sequences, mixer stations, dispensers, ingredient storage (keyed by ingredient)
    ParentStorage,  // item storage: its parent unlocked, and enough parent slots or several items held
    UnlockDate,     // warming station: its unlock season and level reached, and enough slots
    ChairSlots,     // customer chair: enough chair slots
    Never,          // trash: always usable
};

struct StationLockInputs {
    bool typeUnlocked = false;       // the key is among the level's needed station keys
    std::int32_t slots = 0;          // slotsUnlocked of the governing upgradable's current level
    std::int32_t orderIndex = 1;     // the station's order index
    bool takesSeveralItems = false;  // item storage only
    bool unlockReached = false;      // warming station only
};

bool IsUnlockedByRule(StationLockRule rule, const StationLockInputs& inputs);

}  // namespace Brisolo::Gameplay
