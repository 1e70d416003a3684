/*
 * Pins down how records map to JSON text and back, and which texts the parser accepts. Writing
 * goes from a record to a Json tree to compact text; reading parses the text first and then fills
 * a record, so a text can be valid JSON and still fail as a record. Both steps return results
 * instead of throwing. The parser tests then set its limits on depth, size, duplicate keys and
 * encoding.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::json_test {
namespace {

// Stored as its number, not its name: Angry is written as 2, and the text "Calm" is refused on
// reading.
enum class Mood { Calm = 0, Angry = 2 };

struct Inner {
    int level = 1;
    std::string key = "k";
};
ENGINE_JSON_RECORD(Inner, level, key)

struct Outer {
    bool flag = true;
    int count = 0;
    float ratio = 0.1f;
    std::optional<std::string> name;
    std::optional<std::vector<int>> list;
    std::optional<Inner> inner;
    std::vector<Inner> items;
    Mood mood = Mood::Angry;
    std::int64_t big = 0;
};
// The order of names here is the order in the written text, so rearranging them changes the stored
// bytes.
ENGINE_JSON_RECORD(Outer, flag, count, ratio, name, list, inner, items, mood, big)

Outer ReadOuter(std::string_view text) {
    // Failures are recorded but do not stop the test: a text that does not parse is read as an
    // empty object, and a record that does not read becomes a default Outer.
    auto json = ParseJson(text);
    EXPECT_TRUE(json) << json.Error();
    auto record = ReadRecord<Outer>(json ? json.Value() : Json::object());
    EXPECT_TRUE(record) << record.Error();
    return record ? record.Value() : Outer{};
}

TEST(JsonRecordTest, WritesMembersInOrderWithAbsentValuesAsEmpty) {
    // Absent optionals are written as the empty or default value of their type, not as null.
    // Reading this text back therefore gives members that are present, and the difference from
    // absent is lost.
    EXPECT_EQ(DumpJson(Json(Outer{})),
              R"({"flag":true,"count":0,"ratio":0.1,"name":"","list":[],"inner":{"level":1,"key":"k"},)"
              R"("items":[],"mood":2,"big":0})");
}

TEST(JsonRecordTest, FilledRecordRoundTrips) {
    Outer filled;
    filled.flag = false;
    filled.count = -7;
    filled.ratio = 2.7f;
    filled.name = "caf\xC3\xA9";
    filled.list = std::vector<int>{3, 1, 2};
    filled.inner = Inner{5, "x"};
    filled.items = {Inner{2, "a"}, Inner{3, "b"}};
    filled.mood = Mood::Calm;
    filled.big = 132'000'000'000'000'000;
    const std::string text = DumpJson(Json(filled));
    // Widened to double, 2.7f is about 2.7000000477, so the writer must use the shortest text that
    // still gives the same float.
    EXPECT_NE(text.find(R"("ratio":2.7,)"), std::string::npos) << text;

    const Outer read = ReadOuter(text);
    EXPECT_EQ(read.flag, false);
    EXPECT_EQ(read.count, -7);
    EXPECT_EQ(read.ratio, 2.7f);
    EXPECT_EQ(read.name, filled.name);
    EXPECT_EQ(read.list, filled.list);
    ASSERT_TRUE(read.inner);
    EXPECT_EQ(read.inner->key, "x");
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_EQ(read.items[1].level, 3);
    EXPECT_EQ(read.mood, Mood::Calm);
    EXPECT_EQ(read.big, filled.big);
    // Writing the result again also compares the members that were not checked one by one above.
    EXPECT_EQ(DumpJson(Json(read)), text);
}

TEST(JsonRecordTest, ReadingKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    // The key count2 starts like count and must not be taken for it. The inner object gives only
    // its key, so level keeps its default of 1.
    const Outer read = ReadOuter(R"({"count":5,"unknown":{"x":[1,2]},"inner":{"key":"z"},"count2":9})");
    EXPECT_EQ(read.count, 5);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.ratio, 0.1f);
    ASSERT_TRUE(read.inner);
    EXPECT_EQ(read.inner->level, 1);
    EXPECT_EQ(read.inner->key, "z");
    EXPECT_FALSE(read.name);
    EXPECT_FALSE(read.list);

    // An empty text or list read back is present and empty, not absent.
    const Outer empty = ReadOuter(R"({"name":"","list":[]})");
    ASSERT_TRUE(empty.name);
    EXPECT_EQ(*empty.name, "");
    ASSERT_TRUE(empty.list);
    EXPECT_TRUE(empty.list->empty());
    // Unlike an empty text, null leaves an optional member absent.
    EXPECT_FALSE(ReadOuter(R"({"name":null,"list":null})").name);
    // A number counts as whole by its value, not its spelling, so 3.0 fits an int while 1.5 does
    // not.
    EXPECT_EQ(ReadOuter(R"({"count":3.0})").count, 3);
}

TEST(JsonRecordTest, MismatchedValuesFailTheRead) {
    // Each text parses, so the refusal comes from the record step, and one unfit member fails the
    // whole read instead of falling back to its default. 3000000000 is above the 32-bit maximum of
    // 2147483647, and 18446744073709551615 is above the signed 64-bit one.
    for (std::string_view text : {
             R"({"count":"3"})",
             R"({"count":1.5})",
             R"({"count":3000000000})",
             R"({"count":-3000000000})",
             R"({"count":true})",
             R"({"big":1e300})",
             R"({"big":18446744073709551615})",
             R"({"mood":"Calm"})",
             R"({"flag":1})",
             R"({"name":5})",
             R"({"items":{}})",
             R"({"items":[1]})",
             R"({"inner":[]})",
             R"([])",
         }) {
        const auto json = ParseJson(text);
        ASSERT_TRUE(json) << text;
        EXPECT_FALSE(ReadRecord<Outer>(json.Value())) << text;
    }
}

TEST(ParseJsonTest, DuplicateKeysFailOnlyWhenAskedAndOnlyWithinOneObject) {
    const ParseOptions strict{.rejectDuplicateKeys = true};
    struct Case {
        std::string_view text;
        bool strictAccepts;
    };
    // Keys clash only inside the same object, at whatever depth, even when their values are equal.
    // Sibling and nested objects may reuse a name.
    for (const auto& c :
         {Case{R"({"a":1,"a":2})", false}, Case{R"({"o":{"b":1,"c":[{"d":1,"d":1}]}})", false},
          Case{R"([{"a":1},{"a":2}])", true}, Case{R"({"a":{"a":{"a":1}}})", true}}) {
        EXPECT_TRUE(ParseJson(c.text)) << c.text;
        const auto parsed = ParseJson(c.text, strict);
        EXPECT_EQ(parsed.HasValue(), c.strictAccepts) << c.text;
        if (!c.strictAccepts) {
            EXPECT_NE(parsed.Error().find("duplicate key"), std::string::npos) << parsed.Error();
        }
    }
}

TEST(ParseJsonTest, DepthAndSizeBounds) {
    // Opening brackets followed by as many closing ones: nested(3) is [[[]]].
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(64)));
    EXPECT_FALSE(ParseJson(nested(65)));
    EXPECT_TRUE(ParseJson(nested(3), {.maxDepth = 3}));
    // Objects and arrays count alike: the outer object is level 1, the one under a is 2 and the
    // array is 3, over the bound of 2. A bare number needs no level at all.
    EXPECT_FALSE(ParseJson(R"({"a":{"b":[1]}})", {.maxDepth = 2}));
    EXPECT_TRUE(ParseJson("1", {.maxDepth = 0}));
    EXPECT_FALSE(ParseJson(std::string(200'000, '[')));  // far too deep, and no crash

    const std::string text = R"({"a":"0123456789"})";
    // The size limit is inclusive: this text has 18 bytes, so 18 passes and 17 fails.
    EXPECT_TRUE(ParseJson(text, {.maxBytes = text.size()}));
    const auto tooLarge = ParseJson(text, {.maxBytes = text.size() - 1});
    ASSERT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.Error().find("limit"), std::string::npos);
}

TEST(ParseJsonTest, MalformedTextIsAnErrorNotAnException) {
    // Besides broken grammar, the list holds bytes that are not UTF-8: a lone FF, a C3 with
    // nothing after it, and ED A0 80, which encodes a surrogate. 1e999 is well formed but too
    // large for a double.
    for (std::string_view text : {
             "",
             "{",
             "{} x",
             "[1,]",
             "// note\n{}",
             "{'a':1}",
             "\"a\xFF\"",
             "\"\xC3\"",
             "\"\xED\xA0\x80\"",
             "nul",
             "1e999",
         }) {
        const auto parsed = ParseJson(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(parsed.Error().empty()) << text;
    }
}

TEST(DumpJsonTest, CompactAndReplacesInvalidUtf8) {
    Json json = Json::object();
    json["b"] = Json::array({1, 2});
    json["a"] = "x\xFFy";
    // Keys keep the order they were added in, b before a, and the bad byte becomes EF BF BD, the
    // replacement character U+FFFD.
    EXPECT_EQ(DumpJson(json), "{\"b\":[1,2],\"a\":\"x\xEF\xBF\xBDy\"}");
}

}  // namespace
}  // namespace engine::json_test
