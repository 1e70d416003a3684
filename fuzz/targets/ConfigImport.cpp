// The configuration importer: any script, in the sandboxed interpreter with small limits, and the
// records it gives written back out.
#include "fuzz/FuzzTarget.h"
#include "tools/content/RestaurantsConfigImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto configs = tools::GenerateRestauranteConfig(
        fuzz::Text(data, size), "fuzz", {.memoryBytes = std::size_t{4} << 20, .instructions = 200'000});
    if (configs) (void)tools::RestaurantConfigsToJson(configs.Value());
    return 0;
}
