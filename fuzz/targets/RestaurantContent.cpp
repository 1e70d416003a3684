// The restaurant content loader, and the consistency checks run on what it loads.
#include "fuzz/FuzzTarget.h"
#include "game/content/ContentValidator.h"
#include "game/content/RestaurantDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = engine::ParseJson(fuzz::Text(data, size));
    if (!json) return 0;
    auto content = Brisolo::Models::LoadRestaurantData(json.Value(), "fuzz.json");
    if (content) (void)Brisolo::Models::FindContentProblems(*content.Value());
    return 0;
}
