/*
 * Parses asset addresses of the form key or key[sub] and checks the parts, the way back to text,
 * and the refusal of malformed forms.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetAddress.h"

namespace engine {
namespace {

TEST(AssetAddressTest, SplitsKeyAndSubAsset) {
    struct Case {
        const char* text;
        const char* key;
        const char* sub;
    };
    for (const Case& c :
         {Case{"atlases/food", "atlases/food", ""}, Case{"atlases/food[tomato]", "atlases/food", "tomato"},
          Case{"a[b c]", "a", "b c"}}) {
        auto address = ParseAssetAddress(c.text);
        ASSERT_TRUE(address) << c.text << ": " << address.Error();
        EXPECT_EQ(address.Value().key, c.key) << c.text;
        EXPECT_EQ(address.Value().subAsset, c.sub) << c.text;
        // Writing the parts back must give the same text, so an address without a sub-asset gains
        // no empty brackets.
        EXPECT_EQ(address.Value().ToString(), c.text);
    }
}

TEST(AssetAddressTest, RejectsMalformedForms) {
    // A key must come first, the brackets must be one closed pair with something inside, and
    // nothing may follow them.
    for (const char* text :
         {"", "a[", "a[b", "[b]", "a[]", "a[b]c", "a]b", "a]b[c]", "a[b[c]]", "a[b]]", "a[[b]"}) {
        auto address = ParseAssetAddress(text);
        ASSERT_FALSE(address) << '"' << text << "\" parsed";
        EXPECT_NE(address.Error().find("malformed asset address"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace engine
