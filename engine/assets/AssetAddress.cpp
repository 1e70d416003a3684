/*
 * Splits an address into a key and an optional sub-asset name, or fails with a message that quotes
 * the whole text and the reason. The checks run in order, and the later slicing relies on the
 * earlier ones.
 */
#include "engine/assets/AssetAddress.h"

namespace engine {

Result<AssetAddress> ParseAssetAddress(std::string_view text) {
    const auto fail = [text](std::string_view why) {
        return Result<AssetAddress>::Failure("malformed asset address \"" + std::string(text) +
                                             "\": " + std::string(why));
    };
    if (text.empty()) return fail("empty");
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) {
        if (text.find(']') != std::string_view::npos) return fail("']' without '['");
        return Result<AssetAddress>::Success({std::string(text), {}});
    }
    if (open == 0) return fail("no key before '['");
    if (text.back() != ']') return fail("it must end with ']'");
    const std::string_view key = text.substr(0, open);
    // The closing bracket is known to follow the opening one, so the length cannot wrap below
    // zero. For "atlas[sprite]" the size is 13 and the bracket is at 5, giving 6 characters from
    // position 6: "sprite".
    const std::string_view sub = text.substr(open + 1, text.size() - open - 2);
    if (key.find(']') != std::string_view::npos) return fail("']' before '['");
    if (sub.empty()) return fail("empty sub-asset name");
    if (sub.find_first_of("[]") != std::string_view::npos) return fail("brackets inside the sub-asset name");
    return Result<AssetAddress>::Success({std::string(key), std::string(sub)});
}

}  // namespace engine
