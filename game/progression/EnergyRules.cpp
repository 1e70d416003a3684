#include "game/progression/EnergyRules.h"

#include "engine/core/Rounding.h"
#include "game/frame/save/JsonDateTime.h"

namespace Brisolo::Managers::EnergyRules {

void CatchUpOffline(PlayerData& player, const Models::PlayerConfig& config, engine::DateTime now) {
    if (!(now > player.energyRefillTime)) return;
    const double periods = config.energyRefilTime > 0
                               ? (now - player.energyRefillTime).TotalSeconds() / config.energyRefilTime
                               : 0.0;
    if (periods + player.energyAmount > static_cast<double>(config.initialConfigEnergy)) {
        player.energyAmount = config.initialConfigEnergy;
    } else {
        // Single precision, then to the nearest whole number with ties to even.
        player.energyAmount +=
            static_cast<std::int32_t>(engine::RoundHalfToEven(static_cast<float>(periods)));
    }
    player.energyRefillTime = now.AddSeconds(config.energyRefilTime);
}

void ExtendFreeTime(PlayerData& player, int minutes, engine::DateTime now) {
    engine::DateTime base = now;
    if (player.energyFreeTime && !player.energyFreeTime->empty())
        base = JsonDateTime::FromText(player.energyFreeTime).value_or(now);
    if (!(now < base)) base = now;
    const engine::DateTime end = base.AddMinutes(minutes);
    player.energyFreeTimeDate = end;
    player.energyFreeTime = JsonDateTime::ToText(end);
}

}  // namespace Brisolo::Managers::EnergyRules
