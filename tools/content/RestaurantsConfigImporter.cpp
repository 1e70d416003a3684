/*
 * Runs a configuration script in a LuaSandbox and copies the table it returns into
 * RestaurantConfig records, which can then be turned into JSON. GenerateRestauranteConfig needs
 * Run to succeed first, because that leaves the result on the stack where ReadGroups expects it.
 * ForEachMember gives the Lua reader and the JSON writer one shared list of names, so a member
 * left out of it is neither read nor written.
 */
#include "tools/content/RestaurantsConfigImporter.h"

#include <lua.hpp>

namespace tools {
namespace {

using Brisolo::Models::RestaurantConfig;
using Brisolo::Models::Text;

template <class Visit>
void ForEachMember(RestaurantConfig& config, Visit&& visit) {
    visit("restaurantId", config.restaurantId);
    visit("name", config.name);
    visit("baseObjectsUpgradable", config.baseObjectsUpgradable);
    visit("bgmSound", config.bgmSound);
    visit("customerChairUpgradable", config.customerChairUpgradable);
    visit("decorationUpgradable", config.decorationUpgradable);
    visit("descriptionLocked", config.descriptionLocked);
    visit("descriptionUnlocked", config.descriptionUnlocked);
    visit("soundGroup", config.soundGroup);
    visit("unlockHCPrice", config.unlockHCPrice);
    visit("unlockPlayerLevel", config.unlockPlayerLevel);
    visit("unlockSCPrice", config.unlockSCPrice);
}

// Raw reads only, so no metamethod of the script runs while its result is read.
RestaurantConfig ReadRestaurant(lua_State* state, int table) {
    RestaurantConfig config;
    ForEachMember(config, [&](const char* key, Text& member) {
        // This may allocate outside a protected call, where a memory error would end in the
        // sandbox's aborting panic handler; the margin Run adds to the limit leaves room for it.
        lua_pushstring(state, key);
        // The type is tested first because lua_tolstring would also convert a number, which must
        // read as absent.
        if (lua_rawget(state, table) == LUA_TSTRING) {
            std::size_t length = 0;
            const char* text = lua_tolstring(state, -1, &length);
            // The explicit length keeps text after an embedded zero byte.
            member = std::string(text, length);
        }
        // lua_rawget replaced the key by a value, nil included, so one pop restores the stack.
        lua_pop(state, 1);
    });
    return config;
}

engine::Result<std::vector<RestaurantConfig>> ReadGroups(lua_State* state) {
    using Failure = engine::Result<std::vector<RestaurantConfig>>;
    if (!lua_istable(state, -1)) return Failure::Failure("the script does not return a table");
    std::vector<RestaurantConfig> configs;
    const int groups = lua_gettop(state);
    lua_pushnil(state);
    // lua_next promises no visiting order, so neither groups nor restaurants have a guaranteed
    // sequence in the result.
    while (lua_next(state, groups) != 0) {
        // The early returns leave extra entries on the stack, which does not matter because the
        // caller then discards the sandbox.
        if (!lua_istable(state, -1)) return Failure::Failure("a group of the returned table is not a table");
        const int group = lua_gettop(state);
        lua_pushnil(state);
        while (lua_next(state, group) != 0) {
            if (!lua_istable(state, -1)) return Failure::Failure("a restaurant of a group is not a table");
            configs.push_back(ReadRestaurant(state, lua_gettop(state)));
            // Only the value is popped; lua_next needs the key to find the next entry.
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
    }
    return Failure::Success(std::move(configs));
}

}  // namespace

std::filesystem::path LuaScriptPath(const std::filesystem::path& dataFolder, std::string_view scriptName) {
    return dataFolder / "LuaScripts" / (std::string(scriptName) + ".lua");
}

engine::Result<std::vector<RestaurantConfig>> GenerateRestauranteConfig(std::string_view script,
                                                                        std::string_view scriptName,
                                                                        LuaLimits limits) {
    LuaSandbox sandbox(limits);
    auto ran = sandbox.Run(script, scriptName);
    if (!ran)
        return engine::Result<std::vector<RestaurantConfig>>::Failure(std::string(scriptName) + ": " +
                                                                      ran.Error());
    auto configs = ReadGroups(sandbox.State());
    if (!configs)
        return engine::Result<std::vector<RestaurantConfig>>::Failure(std::string(scriptName) + ": " +
                                                                      configs.Error());
    return configs;
}

engine::Json RestaurantConfigsToJson(const std::vector<RestaurantConfig>& configs) {
    engine::Json array = engine::Json::array();
    // Copied by value because ForEachMember takes a mutable reference.
    for (auto config : configs) {
        engine::Json record = engine::Json::object();
        ForEachMember(config, [&](const char* key, Text& member) {
            if (member) record[key] = *member;
        });
        array.push_back(std::move(record));
    }
    return array;
}

}  // namespace tools
