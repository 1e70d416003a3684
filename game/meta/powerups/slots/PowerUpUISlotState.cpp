/*
 * Turns a slot state into its name as text, answering "Unknown" for a value outside the four
 * enumerators, such as one cast from an integer.
 */
#include "game/meta/powerups/slots/PowerUpUISlotState.h"

namespace Brisolo::UI {

const char* ToString(PowerUpUISlotState state) {
    switch (state) {
        case PowerUpUISlotState::Available:
            return "Available";
        case PowerUpUISlotState::Locked:
            return "Locked";
        case PowerUpUISlotState::Selected:
            return "Selected";
        case PowerUpUISlotState::Unavailable:
            return "Unavailable";
    }
    return "Unknown";
}

}  // namespace Brisolo::UI
