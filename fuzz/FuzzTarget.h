#pragma once
// What every fuzz target shares: the libFuzzer entry point it defines, and a quiet log (a reader
// that refuses bad input logs why, which would drown the fuzzer's own output).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
