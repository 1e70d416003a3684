/*
 * Formats a remaining time as two-digit fields, first raising a negative span to zero so an
 * overdue countdown stays at its end.
 */
#include "game/meta/CountdownText.h"

#include <fmt/format.h>

namespace Brisolo::UI {

std::string CountdownText(engine::TimeSpan timeLeft) {
    if (timeLeft < engine::TimeSpan()) timeLeft = engine::TimeSpan();
    return fmt::format("{:02}:{:02}:{:02}", timeLeft.Hours(), timeLeft.Minutes(), timeLeft.Seconds());
}

}  // namespace Brisolo::UI
