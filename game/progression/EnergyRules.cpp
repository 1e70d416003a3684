/*
 * Works out energy refills and the free-energy window from the profile's dates and a given now.
 * CatchUpOffline and TakeDueRefills both move the refill time, so the time they have counted is
 * not counted again; the first changes the energy itself, the second leaves that to its caller.
 */
#include "game/progression/EnergyRules.h"

#include <algorithm>

#include "engine/core/Rounding.h"
#include "game/frame/save/JsonDateTime.h"

namespace Brisolo::Managers::EnergyRules {

void CatchUpOffline(PlayerData& player, const Models::PlayerConfig& config, engine::DateTime now) {
    if (!(now > player.energyRefillTime)) return;
    // A period of zero or less counts as no periods, which avoids the division.
    const double periods = config.energyRefilTime > 0
                               ? (now - player.energyRefillTime).TotalSeconds() / config.energyRefilTime
                               : 0.0;
    // Compared as a double before any cast, so a very long absence ends at the maximum instead of
    // overflowing the integer. With a 120-second period, 300 seconds are 2.5 periods and add 2
    // points, while 420 seconds are 3.5 and add 4.
    if (periods + player.energyAmount > static_cast<double>(config.initialConfigEnergy)) {
        player.energyAmount = config.initialConfigEnergy;
    } else {
        // Single precision, then to the nearest whole number with ties to even.
        player.energyAmount +=
            static_cast<std::int32_t>(engine::RoundHalfToEven(static_cast<float>(periods)));
    }
    player.energyRefillTime = now.AddSeconds(config.energyRefilTime);
}

int TakeDueRefills(PlayerData& player, const Models::PlayerConfig& config, engine::DateTime now) {
    if (now < player.energyRefillTime) return 0;
    // A period below a second would never let the refill time pass now.
    const std::int64_t period = std::max<std::int64_t>(1, config.energyRefilTime);
    const auto late = static_cast<std::int64_t>((now - player.energyRefillTime).TotalSeconds());
    // The refill time itself is the first due moment, hence the + 1: 250 seconds late with a
    // period of 120 gives 2 + 1 = 3 refills, and the refill time moves on by 360 seconds.
    const std::int64_t periods = late / period + 1;
    player.energyRefillTime = player.energyRefillTime.AddSeconds(static_cast<double>(periods * period));
    // Energy above the maximum leaves no room rather than a negative one. At 35 of 50, three
    // refills of 10 are cut from 30 to 15.
    const std::int64_t room = std::max<std::int64_t>(0, config.initialConfigEnergy - player.energyAmount);
    return static_cast<int>(std::min(room, periods * std::max(0, config.energyPlayValue)));
}

void ExtendFreeTime(PlayerData& player, int minutes, engine::DateTime now) {
    engine::DateTime base = now;
    if (player.energyFreeTime && !player.energyFreeTime->empty())
        base = JsonDateTime::FromText(player.energyFreeTime).value_or(now);
    // A window that has already ended restarts from now, so the minutes are not spent on time gone
    // by.
    if (!(now < base)) base = now;
    const engine::DateTime end = base.AddMinutes(minutes);
    player.energyFreeTimeDate = end;
    player.energyFreeTime = JsonDateTime::ToText(end);
}

}  // namespace Brisolo::Managers::EnergyRules
