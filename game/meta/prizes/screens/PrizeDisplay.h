#pragma once
// How the prize machine's screens show a prize: its size on a tray, its amount text, whether it shows
// an amount or an unlock text, the price icon in the description texts and the renewal countdown.
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "game/progression/records/GachaPrizeSavedInfo.h"

namespace Brisolo::UI::PrizeDisplay {

// Upgradables of this restaurant are drawn smaller: their pictures are larger.
inline constexpr const char* kCoffeeshopName = "coffeeshop";

float TrayScale(const Managers::GachaPrizeSavedInfo& prize);
bool IsMixed(Managers::GachaPrizeType type);
bool IsUpgradable(Managers::GachaPrizeType type);
// A restaurant or an upgradable shows an unlock text instead of its amount.
bool ShowsUnlockText(Managers::GachaPrizeType type);
// Coins then gems for a mixed prize ("<sprite index=1>1500 <sprite index=0>6"); the amount otherwise.
std::string AmountText(const Managers::GachaPrizeSavedInfo& prize);
// A price as its description shows it: the gem icon, then the amount. It fills the text's price
// placeholder, so the icon stays with the price whenever the text is shown again.
std::string PriceText(std::int32_t price);
// "<color=yellow>HH:MM:SS</color>", in whole hours past a day; never below zero.
std::string CountdownText(engine::TimeSpan remaining);

}  // namespace Brisolo::UI::PrizeDisplay
