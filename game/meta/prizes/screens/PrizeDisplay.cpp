/*
 * Maps a saved prize, a price or a time span to the scale or rich text the screens show. The
 * functions keep no state between calls.
 */
#include "game/meta/prizes/screens/PrizeDisplay.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

namespace Brisolo::UI::PrizeDisplay {

using Managers::GachaPrizeType;

namespace {

const std::string kGemIcon = "<sprite index=0>";

std::string Lowered(std::string text) {
    // tolower needs a value in the unsigned char range, and a plain char may be negative for
    // non-ASCII bytes, hence the lambda's parameter type.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool IsMixed(GachaPrizeType type) {
    return type == GachaPrizeType::Tier4_Mix || type == GachaPrizeType::Tier5_Mix;
}

bool IsUpgradable(GachaPrizeType type) {
    return type == GachaPrizeType::Decoration || type == GachaPrizeType::Ingredient ||
           type == GachaPrizeType::Station;
}

bool ShowsUnlockText(GachaPrizeType type) {
    return type == GachaPrizeType::Restaurant || IsUpgradable(type);
}

float TrayScale(const Managers::GachaPrizeSavedInfo& prize) {
    switch (prize.type) {
        case GachaPrizeType::Decoration:
        case GachaPrizeType::Ingredient:
        case GachaPrizeType::Station:
            // The id's case is ignored: "CoffeeShop" becomes "coffeeshop" and gets 1.5, other ids
            // get 2.
            return Lowered(prize.restaurantId) == kCoffeeshopName ? 1.5f : 2.0f;
        case GachaPrizeType::Energy:
        case GachaPrizeType::SC:
        case GachaPrizeType::HC:
            return 2.5f;
        case GachaPrizeType::Restaurant:
            return 0.75f;
        case GachaPrizeType::PowerUp:
        case GachaPrizeType::Tier4_Mix:
        case GachaPrizeType::Tier5_Mix:
            return 2.0f;
    }
    // Reached when the type holds a number outside the cases above.
    return 2.0f;
}

std::string AmountText(const Managers::GachaPrizeSavedInfo& prize) {
    // The second amount alone picks the form: 1500 with 0 gives plain "1500" without icons.
    if (prize.secondaryAmount != 0)
        return fmt::format("<sprite index=1>{} <sprite index=0>{}", prize.primaryAmount,
                           prize.secondaryAmount);
    return std::to_string(prize.primaryAmount);
}

std::string PriceText(std::int32_t price) {
    return kGemIcon + std::to_string(price);
}

std::string CountdownText(engine::TimeSpan remaining) {
    // A time already past counts as zero. Hours come from the total, so 1 day 2 h 5 min 9 s gives
    // 26:05:09.
    const engine::TimeSpan shown = std::max(remaining, engine::TimeSpan());
    const auto hours = static_cast<long long>(shown.TotalHours());
    return fmt::format("<color=yellow>{:02}:{:02}:{:02}</color>", hours, shown.Minutes(), shown.Seconds());
}

}  // namespace Brisolo::UI::PrizeDisplay
