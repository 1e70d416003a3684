/*
 * Builds the parameter lists of the level events under shared key names, so that every level event
 * spells its keys alike.
 */
#include "game/services/analytics/LevelEventParameters.h"

namespace Brisolo::Services {
namespace {
const std::string RESTAURANT_NAME = "restaurant_name";
const std::string STAGE = "stage";
const std::string STARS = "stars";
const std::string WIN = "win";
}  // namespace

AnalyticsDictionary LevelEventParameters(const std::string& restaurantName, int stage, int stars) {
    // The explicit type selects the variant's 32-bit alternative, which ToSinkParameters later
    // widens to 64 bits.
    return {{RESTAURANT_NAME, restaurantName}, {STAGE, std::int32_t{stage}}, {STARS, std::int32_t{stars}}};
}

AnalyticsDictionary LevelFinishedParameters(const std::string& restaurantName, int stage, int stars,
                                            bool won) {
    // The outcome is written as text because ToSinkParameters drops booleans, which would lose
    // "win" for two sinks.
    if (won) {
        return {{RESTAURANT_NAME, restaurantName},
                {STAGE, std::int32_t{stage}},
                {WIN, std::string("true")},
                {STARS, std::int32_t{stars}}};
    }
    return {{RESTAURANT_NAME, restaurantName},
            {STAGE, std::int32_t{stage}},
            {STARS, std::int32_t{stars}},
            {WIN, std::string("false")}};
}

}  // namespace Brisolo::Services
