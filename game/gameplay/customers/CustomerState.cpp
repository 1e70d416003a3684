/*
 * Each mood has a fixed percentage, and coin rain is added to it just before formatting.
 */
#include "game/gameplay/customers/CustomerState.h"

#include <fmt/format.h>

namespace Brisolo::Gameplay {

std::string TipLabel(CustomerState state, bool coinRain) {
    int tip = 0;
    switch (state) {
        case CustomerState::Angry:
            tip = 0;
            break;
        case CustomerState::Normal:
            tip = 10;
            break;
        case CustomerState::Happy:
            tip = 20;
            break;
        // No mood leaves before formatting, whereas Angry gives "0% Tip!", or "30% Tip!" in coin
        // rain.
        case CustomerState::None:
            return {};
    }
    return fmt::format("{}% Tip!", coinRain ? tip + 30 : tip);
}

}  // namespace Brisolo::Gameplay
