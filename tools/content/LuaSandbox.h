#pragma once
// A Lua interpreter for authored scripts: only the base, string, table and math libraries (no io, os,
// require, loading of code or bytecode, error catching), text chunks only, and a ceiling on both the
// instructions a run may execute and the memory it may hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/Result.h"

struct lua_State;

namespace tools {

struct LuaLimits {
    std::size_t memoryBytes = std::size_t{32} << 20;
    std::uint64_t instructions = 100'000'000;
};

class LuaSandbox {
public:
    explicit LuaSandbox(LuaLimits limits = {});
    ~LuaSandbox();
    LuaSandbox(const LuaSandbox&) = delete;
    LuaSandbox& operator=(const LuaSandbox&) = delete;

    // Runs the script; on success its first result is left on the stack, collection stops and the
    // memory limit is lifted by a small margin, so reading the result runs no script code and cannot
    // run out of room.
    engine::Result<void> Run(std::string_view script, std::string_view chunkName);

    lua_State* State() const { return state_; }

    struct Budget {
        std::size_t used = 0;
        std::size_t limit = 0;
        std::uint64_t instructionsLeft = 0;
    };

private:
    Budget budget_;
    lua_State* state_ = nullptr;
};

}  // namespace tools
