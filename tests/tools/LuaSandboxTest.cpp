/*
 * Runs small scripts through the sandbox under tight budgets and checks both what it refuses and
 * what it offers. Each refused script is paired with a fragment its error must contain, so failing
 * for another reason does not pass. The last test shows that ordinary string, table and math work
 * still runs.
 */
#include <string>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "tools/content/LuaSandbox.h"

namespace {

using tools::LuaLimits;
using tools::LuaSandbox;

// Small budgets keep the runaway cases quick.
constexpr LuaLimits kSmall{.memoryBytes = std::size_t{2} << 20, .instructions = 2'000'000};

struct Refused {
    const char* script;
    const char* why;  // part of the error
};

class RefusedScripts : public testing::TestWithParam<Refused> {};

TEST_P(RefusedScripts, FailWithoutTheForbiddenAccess) {
    // A fresh sandbox for each case, so no budget spent by one script counts against the next.
    LuaSandbox sandbox(kSmall);
    const auto ran = sandbox.Run(GetParam().script, "test");
    ASSERT_FALSE(ran);
    EXPECT_NE(ran.Error().find(GetParam().why), std::string::npos) << ran.Error();
}

// The runaway scripts meet different limits. The tail call in f does not grow the stack, so the
// instruction limit has to end it; string.rep asks for 1 GiB in a single call against a budget of
// 2 MiB, so memory ends it. With pcall missing, a script cannot use it to catch a limit's error
// and carry on.
INSTANTIATE_TEST_SUITE_P(
    Sandbox, RefusedScripts,
    testing::Values(
        Refused{"return io.open('/etc/passwd')", "global 'io'"},
        Refused{"return os.execute('true')", "global 'os'"},
        Refused{"return os.getenv('HOME')", "global 'os'"},
        Refused{"return require('io')", "global 'require'"},
        Refused{"return dofile('/etc/passwd')", "global 'dofile'"},
        Refused{"return loadfile('/etc/passwd')", "global 'loadfile'"},
        Refused{"return load('return 1')", "global 'load'"},
        Refused{"return string.dump(print)", "field 'dump'"},
        Refused{"return package.loadlib('x', 'y')", "global 'package'"},
        Refused{"return debug.getinfo(1)", "global 'debug'"},
        Refused{"\x1bLua\x54\x00garbage", "binary chunk"}, Refused{"while true do end", "ran too long"},
        Refused{"local function f() return f() end return f()", "ran too long"},
        Refused{"return pcall(function() while true do end end)", "global 'pcall'"},
        Refused{"local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 64) .. i end", "too much memory"},
        Refused{"return string.rep('x', 1 << 30)", "too much memory"},
        // A finalizer runs where no budget reaches it.
        Refused{"setmetatable({}, {__gc = function() while true do end end})", "finalizers are not allowed"},
        Refused{"return {", "expected"}));

TEST(LuaSandbox, OffersBaseStringTableAndMath) {
    LuaSandbox sandbox(kSmall);
    const auto ran = sandbox.Run(
        "local parts = {} for i = 1, 3 do parts[#parts + 1] = string.format('%d', math.max(i, 2)) end "
        "return tostring(#parts) .. ':' .. table.concat(parts, ',') .. ':' .. ('ab'):upper()",
        "test");
    ASSERT_TRUE(ran) << ran.Error();
    // The loop stores max(1, 2), max(2, 2) and max(3, 2), hence 2,2,3. The result is read from the
    // top of the Lua stack, and the text belongs to that state, so the sandbox must still be
    // alive.
    EXPECT_STREQ(lua_tostring(sandbox.State(), -1), "3:2,2,3:AB");
}

}  // namespace
