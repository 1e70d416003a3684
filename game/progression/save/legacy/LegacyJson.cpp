/*
 * Parses the JSON text of single rows into plain records. Each public parser keeps the parsed
 * document in a local variable, checks that its root is an object, and copies fields out through
 * small helpers that fall back to a default when a key is absent or of another kind. Only
 * unreadable text or a root that is not an object throws there, with the name of the record in the
 * message. WholeNumber stands apart: it handles plain number columns and is strict about their
 * content.
 */
#include "game/progression/save/legacy/LegacyJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Utils::LegacyJson {
namespace {

using engine::Json;

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

Json Parse(std::string_view text, std::string_view what) {
    auto parsed = engine::ParseJson(text);
    if (!parsed) throw std::runtime_error(std::string(what) + ": " + parsed.Error());
    return std::move(parsed).Value();
}

// Reads a number into 32 bits, whatever numeric form the JSON used. 3000000000 becomes 2147483647,
// 7.9 becomes 7 and -7.9 becomes -7; a string or a missing key gives 0.
std::int32_t Int(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return 0;
    if (it->is_number_integer()) {
        // Unsigned values are handled first because one above the signed 64-bit range would turn
        // negative when read as int64, and would then clamp to the wrong end.
        if (it->is_number_unsigned())
            return static_cast<std::int32_t>(std::min(it->get<std::uint64_t>(), std::uint64_t{kMax}));
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(it->get<std::int64_t>(), kMin, kMax));
    }
    if (it->is_number_float()) {
        const double value = it->get<double>();
        // NaN passes through clamp unchanged, and converting it to an integer is undefined.
        // Clamping before the cast below avoids the same problem for huge values and infinities.
        if (std::isnan(value)) return 0;
        return static_cast<std::int32_t>(std::clamp(std::trunc(value), double{kMin}, double{kMax}));
    }
    return 0;
}

bool Bool(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

std::string String(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The objects of an array member, skipping entries of another kind.
std::vector<const Json*> Objects(const Json& object, const char* key) {
    // The pointers refer into the parsed document, so it must outlive them. That is why the public
    // parsers hold the result of Parse in a named local instead of passing a temporary.
    std::vector<const Json*> objects;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return objects;
    for (const Json& entry : *it)
        if (entry.is_object()) objects.push_back(&entry);
    return objects;
}

// Returns the same object it was given, so the reference lasts as long as the caller's document.
const Json& Object(const Json& json, std::string_view what) {
    if (!json.is_object()) throw std::runtime_error(std::string(what) + ": not a JSON object");
    return json;
}

RestaurantLevelSaveFileList LevelList(const Json& object) {
    RestaurantLevelSaveFileList list;
    for (const Json* level : Objects(object, "levels")) {
        list.levels.push_back({Bool(*level, "servedAllCustomers"), Int(*level, "stars"),
                               Bool(*level, "completed"), Bool(*level, "locked"),
                               Bool(*level, "starsRewardClaimed")});
    }
    return list;
}

std::vector<RestaurantLevelSaveFileList> Seasons(const Json& restaurant, const char* key) {
    std::vector<RestaurantLevelSaveFileList> seasons;
    for (const Json* season : Objects(restaurant, key)) seasons.push_back(LevelList(*season));
    return seasons;
}

}  // namespace

CreditsFile Credits(std::string_view text) {
    const Json json = Parse(text, "credits");
    const Json& credits = Object(json, "credits");
    // The values are positional and must stay in the order in which CreditsFile declares its
    // fields; they share one type, so a swap would still compile.
    return {Int(credits, "kCreditNoAds"),
            Int(credits, "kCreditHardCurrency"),
            Int(credits, "kCreditSoftCurrency"),
            Int(credits, "kCreditTrials"),
            Int(credits, "kCreditCraftingCurrency"),
            Int(credits, "kCreditsCoinRainPowerUp"),
            Int(credits, "kCreditsPatiencePowerUp"),
            Int(credits, "kCreditsSpeedPowerUp")};
}

CraftingSaveFile Crafting(std::string_view text) {
    const Json json = Parse(text, "crafting");
    const Json& crafting = Object(json, "crafting");
    return {Int(crafting, "currentOwnedSlots"), Int(crafting, "currentMaterialsLimitLevel")};
}

std::vector<PowerUpSaveFile> PowerUpSlots(std::string_view text) {
    const Json json = Parse(text, "power-up slots");
    std::vector<PowerUpSaveFile> slots;
    for (const Json* slot : Objects(Object(json, "power-up slots"), "slots"))
        slots.push_back({String(*slot, "state")});
    return slots;
}

RestaurantLevelSaveFileList SeasonLevels(std::string_view text) {
    const Json json = Parse(text, "season levels");
    return LevelList(Object(json, "season levels"));
}

std::vector<RestaurantSaveFile> Restaurants(std::string_view text) {
    const Json json = Parse(text, "restaurant list");
    std::vector<RestaurantSaveFile> restaurants;
    // The restaurant array is stored under "levels", the same key that LevelList uses for the
    // levels of a season.
    for (const Json* entry : Objects(Object(json, "restaurant list"), "levels")) {
        RestaurantSaveFile restaurant;
        restaurant.restaurantName = String(*entry, "restaurantName");
        restaurant.open = Bool(*entry, "open");
        // restaurantLevel stays empty without a levelInfo object, but becomes 0 when levelInfo
        // exists and lacks the number.
        if (const auto info = entry->find("levelInfo"); info != entry->end() && info->is_object())
            restaurant.restaurantLevel = Int(*info, "restaurantLevel");
        restaurant.seasonLevels = Seasons(*entry, "seasonLevels");
        restaurant.seasonLevelsHardMode = Seasons(*entry, "seasonLevelsHardMode");
        restaurants.push_back(std::move(restaurant));
    }
    return restaurants;
}

// Trims spaces and tabs, accepts a sign and then demands digits to the end: " +42 " gives 42,
// while "", "4.5" and "12a" throw.
std::int32_t WholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::runtime_error("not a whole number: \"" + std::string(text.substr(0, 40)) + "\"");
    std::int64_t value = 0;
    for (char digit : digits) {
        value = value * 10 + (digit - '0');
        // Stopping early keeps long digit strings from overflowing the 64-bit value. The limit is
        // one above kMax so that "-2147483648" is still read exactly; "99999999999" stops after
        // ten digits and clamps to 2147483647.
        if (value > std::int64_t{kMax} + 1) break;  // already beyond the range either way
    }
    if (negative) value = -value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, kMin, kMax));
}

}  // namespace Brisolo::Utils::LegacyJson
