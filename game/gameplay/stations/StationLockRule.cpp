/*
 * Decides from the given inputs alone whether a station is open, so equal inputs give equal
 * answers.
 */
#include "game/gameplay/stations/StationLockRule.h"

namespace Brisolo::Gameplay {

bool IsUnlockedByRule(StationLockRule rule, const StationLockInputs& in) {
    // The comparison includes equality: with 2 slots the stations of order index 1 and 2 pass, and
    // index 3 does not.
    const bool enoughSlots = in.slots >= in.orderIndex;
    switch (rule) {
        case StationLockRule::TypeAndSlots:
            return in.typeUnlocked && enoughSlots;
        case StationLockRule::TypeOrSlots:
            return in.typeUnlocked || enoughSlots;
        case StationLockRule::TypeOnly:
            return in.typeUnlocked;
        case StationLockRule::ParentStorage:
            return in.typeUnlocked && (enoughSlots || in.takesSeveralItems);
        case StationLockRule::UnlockDate:
            return in.unlockReached && enoughSlots;
        case StationLockRule::ChairSlots:
            return enoughSlots;
        case StationLockRule::Never:
            return true;
    }
    // Reached only by a value outside the enum, which leaves the station usable.
    return true;
}

}  // namespace Brisolo::Gameplay
