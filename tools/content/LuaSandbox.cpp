#include "tools/content/LuaSandbox.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <lua.hpp>

namespace tools {
namespace {

// Instructions between two looks at the budget.
constexpr int kHookStride = 1000;
constexpr std::size_t kReadingMargin = std::size_t{256} << 10;

LuaSandbox::Budget* BudgetOf(lua_State* state) {
    void* budget = nullptr;
    lua_getallocf(state, &budget);
    return static_cast<LuaSandbox::Budget*>(budget);
}

void* LimitedAlloc(void* userData, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& budget = *static_cast<LuaSandbox::Budget*>(userData);
    // Lua passes the object type instead of a size for a new block.
    const std::size_t before = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        budget.used -= before;
        return nullptr;
    }
    if (newSize > before && newSize - before > budget.limit - budget.used) return nullptr;
    void* grown = std::realloc(block, newSize);
    if (grown) budget.used = budget.used - before + newSize;
    return grown;
}

void CountInstructions(lua_State* state, lua_Debug*) {
    auto& budget = *BudgetOf(state);
    if (budget.instructionsLeft > kHookStride) {
        budget.instructionsLeft -= kHookStride;
        return;
    }
    // Stays exhausted: every later look raises again.
    budget.instructionsLeft = 0;
    luaL_error(state, "the script ran too long");
}

// Finalizers run with hooks off, so the instruction budget could not stop one: metatables with a
// "__gc" field are refused (a field added later marks nothing for finalization).
int SetMetatableWithoutFinalizer(lua_State* state) {
    if (lua_type(state, 2) == LUA_TTABLE) {
        lua_pushliteral(state, "__gc");
        if (lua_rawget(state, 2) != LUA_TNIL) return luaL_error(state, "finalizers are not allowed");
    }
    lua_settop(state, 2);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, 2, 1);
    return 1;
}

void OpenAllowedLibraries(lua_State* state) {
    static constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                              {LUA_STRLIBNAME, luaopen_string},
                                              {LUA_TABLIBNAME, luaopen_table},
                                              {LUA_MATHLIBNAME, luaopen_math}};
    for (const auto& library : kLibraries) {
        luaL_requiref(state, library.name, library.func, 1);
        lua_pop(state, 1);
    }
    // Loading code could bring in bytecode or files; catching errors would outlive the budget;
    // the collector's controls would let a script switch collection off.
    for (const char* name : {"dofile", "loadfile", "load", "require", "pcall", "xpcall", "collectgarbage"}) {
        lua_pushnil(state);
        lua_setglobal(state, name);
    }
    lua_getglobal(state, "setmetatable");
    lua_pushcclosure(state, SetMetatableWithoutFinalizer, 1);
    lua_setglobal(state, "setmetatable");
    lua_getglobal(state, LUA_STRLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    lua_pop(state, 1);
}

int OpenProtected(lua_State* state) {
    OpenAllowedLibraries(state);
    return 0;
}

}  // namespace

LuaSandbox::LuaSandbox(LuaLimits limits)
    : budget_{.used = 0, .limit = limits.memoryBytes, .instructionsLeft = limits.instructions} {
    state_ = lua_newstate(LimitedAlloc, &budget_);
    if (!state_) return;
    lua_atpanic(state_, [](lua_State* state) -> int {
        std::fprintf(stderr, "Lua panic: %s\n", lua_tostring(state, -1));
        std::abort();
    });
    lua_pushcfunction(state_, OpenProtected);
    if (lua_pcall(state_, 0, 0, 0) != LUA_OK) {
        lua_close(state_);
        state_ = nullptr;
    }
}

LuaSandbox::~LuaSandbox() {
    if (!state_) return;
    budget_.instructionsLeft = 0;
    lua_close(state_);
}

engine::Result<void> LuaSandbox::Run(std::string_view script, std::string_view chunkName) {
    if (!state_) return engine::Result<void>::Failure("the Lua interpreter could not start");
    const std::string name = "=" + std::string(chunkName);
    // Text mode refuses precompiled chunks.
    if (luaL_loadbufferx(state_, script.data(), script.size(), name.c_str(), "t") != LUA_OK) {
        std::string why = lua_tostring(state_, -1) ? lua_tostring(state_, -1) : "not loadable";
        lua_pop(state_, 1);
        return engine::Result<void>::Failure(why);
    }
    lua_sethook(state_, CountInstructions, LUA_MASKCOUNT, kHookStride);
    // The hook stays set: finalizers may run Lua code at any later allocation or at close.
    const int status = lua_pcall(state_, 0, 1, 0);
    if (status != LUA_OK) {
        std::string why = status == LUA_ERRMEM       ? "the script used too much memory"
                          : lua_tostring(state_, -1) ? lua_tostring(state_, -1)
                                                     : "the script failed";
        lua_pop(state_, 1);
        return engine::Result<void>::Failure(why);
    }
    // No finalizer of the script may run, or change the result, while it is read.
    lua_gc(state_, LUA_GCSTOP);
    budget_.limit = budget_.used + kReadingMargin;
    return engine::Result<void>::Success();
}

}  // namespace tools
