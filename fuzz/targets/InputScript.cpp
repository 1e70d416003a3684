// The input-script parser.
#include "engine/script/ScriptParser.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::ParseScript(fuzz::Text(data, size), "fuzz.script");
    // A refused script returns 0 too, as libFuzzer expects for ordinary inputs.
    return 0;
}
