/*
 * Runs a table of lock rules through IsUnlockedByRule without building a kitchen or a station.
 * Each row pairs a rule with its inputs and the expected answer, and the rows sit on both sides of
 * the slot limit.
 */
#include <gtest/gtest.h>

#include "game/gameplay/stations/StationLockRule.h"

namespace Brisolo::Gameplay {
namespace {

TEST(StationLockRuleTest, EachBehavioursRuleDecidesByTypeSlotsAndItsOwnInputs) {
    struct Case {
        const char* what;
        StationLockRule rule;
        // In order: whether the type or parent is unlocked, the slots available, the copy's place
        // among them, whether several items are taken, and whether the station has been reached.
        // Rows leave out trailing values their rule does not turn on.
        StationLockInputs in;
        bool unlocked;
    };
    // The slot limit is inclusive: place 2 with 2 slots is open, place 2 with 1 slot is locked.
    // Several rows set an input that their rule must ignore, such as 9 slots under TypeOnly.
    const Case cases[] = {
        {"oven: type and slots", StationLockRule::TypeAndSlots, {true, 2, 2}, true},
        {"oven copy above the slots", StationLockRule::TypeAndSlots, {true, 1, 2}, false},
        {"oven of a type not needed yet", StationLockRule::TypeAndSlots, {false, 3, 1}, false},
        {"tap-to-produce: type alone", StationLockRule::TypeOrSlots, {true, 0, 3}, true},
        {"tap-to-produce: slots alone", StationLockRule::TypeOrSlots, {false, 2, 2}, true},
        {"tap-to-produce: neither", StationLockRule::TypeOrSlots, {false, 1, 2}, false},
        {"dispenser: type", StationLockRule::TypeOnly, {true, 0, 5}, true},
        {"dispenser: slots do not help", StationLockRule::TypeOnly, {false, 9, 1}, false},
        {"item storage within the parent's slots", StationLockRule::ParentStorage, {true, 2, 2, false}, true},
        {"item storage above the slots", StationLockRule::ParentStorage, {true, 1, 2, false}, false},
        {"item storage taking several items", StationLockRule::ParentStorage, {true, 1, 2, true}, true},
        {"item storage of a locked parent", StationLockRule::ParentStorage, {false, 3, 1, true}, false},
        {"warming station reached with slots", StationLockRule::UnlockDate, {false, 1, 1, false, true}, true},
        {"warming station not reached", StationLockRule::UnlockDate, {true, 3, 1, false, false}, false},
        {"warming station above the slots", StationLockRule::UnlockDate, {true, 1, 2, false, true}, false},
        {"chair within the chair slots", StationLockRule::ChairSlots, {false, 3, 3}, true},
        {"chair above the chair slots", StationLockRule::ChairSlots, {true, 3, 4}, false},
        {"trash", StationLockRule::Never, {false, 0, 7}, true},
    };
    // A failed row does not stop the others, and its label tells which one it was.
    for (const Case& c : cases) EXPECT_EQ(IsUnlockedByRule(c.rule, c.in), c.unlocked) << c.what;
}

}  // namespace
}  // namespace Brisolo::Gameplay
