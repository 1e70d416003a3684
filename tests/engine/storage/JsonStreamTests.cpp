/*
 * Runs two JSON routes, one streaming and one through a tree, on the same records and texts and
 * requires them to agree. Going out, the streamed text must equal the dumped tree; coming in, both
 * must accept or refuse alike, and the records they fill are compared by writing them out again.
 * The quick scan is a third route that may give up on a text, but whatever it takes must match the
 * tree as well. These comparisons are relative, so a change made alike in both routes passes them
 * unnoticed; the later tests add fixed expectations for bounds and duplicate keys.
 */
#include "engine/storage/JsonStreamReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/JsonWriter.h"

// The streamed writer and reader against the tree they replace: the same bytes out, and the same
// verdict and values in, for every field type a record can hold.
namespace engine::json_stream_test {
namespace {

enum class Mood : std::int32_t { Calm = 0, Angry = 2 };

struct Inner {
    int level = 1;
    std::string key = "k";
};
ENGINE_JSON_RECORD(Inner, level, key)

struct Every {
    bool flag = true;
    int count = 0;
    std::int64_t big = 0;
    std::uint32_t small = 0;
    float ratio = 0.1f;
    double precise = 0.25;
    std::string text = "t";
    std::optional<std::string> name;
    std::optional<std::vector<int>> list;
    std::optional<Inner> maybe;
    Inner inner;
    std::vector<Inner> items;
    Mood mood = Mood::Angry;
};
// A field missing from this list would be absent from both texts alike, and the comparisons would
// still agree without testing it. A new field type needs a member in the struct and its name here.
ENGINE_JSON_RECORD(Every, flag, count, big, small, ratio, precise, text, name, list, maybe, inner, items,
                   mood)

std::string Streamed(const Every& record) {
    // The writer puts its text straight into this string and needs no finishing call. The string
    // is declared first so that it outlives the writer.
    std::string out;
    JsonWriter writer(out);
    json_detail::Write(writer, record);
    return out;
}

TEST(JsonStreamTest, TheWriterMakesTheBytesOfTheTree) {
    // The first record stays all defaults. The later ones cover numeric extremes, optionals that
    // are present but empty, escapes, text beyond ASCII, broken encoding and numbers that JSON
    // cannot express.
    std::vector<Every> records(7);
    records[1].flag = false;
    records[1].count = std::numeric_limits<int>::min();
    records[1].big = std::numeric_limits<std::int64_t>::max();
    records[1].small = std::numeric_limits<std::uint32_t>::max();
    records[1].ratio = 1e20f;
    records[1].precise = -1.0 / 3;
    records[1].name = "";
    records[1].list = std::vector<int>{};
    records[1].maybe = Inner{-4, ""};
    records[1].items = {Inner{}, Inner{2, "b"}};
    records[1].mood = Mood::Calm;
    // Mixes control characters that have a short escape, such as tab, with ones that have none,
    // such as 1F. The null is joined on as its own string because one inside the literal would end
    // it early.
    records[2].text = "quote \" backslash \\ slash / tab \t newline \n cr \r bs \b ff \f nul " +
                      std::string(1, '\0') + " unit \x1f del \x7f";
    // Negative zero compares equal to zero, so only the written text can show a difference in the
    // sign.
    records[2].ratio = -0.0f;
    records[2].precise = 1e-7;
    records[3].text = "caf\xC3\xA9 \xF0\x9F\x8D\x94 \xE2\x82\xAC";
    records[3].ratio = 3.0f;
    records[3].precise = 123456789012345680.0;
    // Three kinds of broken UTF-8: a C3 whose next byte is no continuation, an FF that can start
    // no character, and a three-byte sequence cut after two. Both routes must replace them in the
    // same way.
    records[4].text = "broken \xC3\x28 and \xFF and cut \xE2\x82";
    records[4].name = "\xED\xA0\x80";  // a surrogate written as UTF-8
    // JSON has no notation for NaN or for the infinity below, so what stands in their place must
    // be the same on both routes.
    records[4].precise = std::numeric_limits<double>::quiet_NaN();
    records[5].ratio = std::numeric_limits<float>::infinity();
    records[5].precise = 5e-324;
    records[5].inner.key = "{\"value\":638457228000000000}";
    records[6].text = "tab \t quote \" then caf\xC3\xA9";  // escapes first, then text beyond ASCII
    for (const Every& record : records) EXPECT_EQ(Streamed(record), DumpJson(Json(record)));
}

TEST(JsonStreamTest, AnAbsentSectionIsWrittenAsTheTreeWritesIt) {
    std::optional<Every> absent;
    std::string out;
    JsonWriter writer(out);
    // The array puts three absent values into one text, which also tests the separators between
    // them.
    writer.BeginArray();
    json_detail::Write(writer, absent);
    json_detail::Write(writer, std::optional<std::vector<Inner>>{});
    json_detail::Write(writer, std::optional<std::string>{});
    writer.EndArray();
    Json tree = Json::array();
    tree.push_back(json_detail::ToJson(absent));
    tree.push_back(json_detail::ToJson(std::optional<std::vector<Inner>>{}));
    tree.push_back(json_detail::ToJson(std::optional<std::string>{}));
    EXPECT_EQ(out, DumpJson(tree));
}

// Reads `text` both ways: the verdicts must agree, and so must the values read.
void ExpectSameReading(const std::string& text) {
    SCOPED_TRACE(text);
    // The low depth bound lets short texts reach it. The record's own object is level 1, so seven
    // nested lists under extra make 8 and pass, while eight make 9 and fail.
    const ParseOptions options{.rejectDuplicateKeys = true, .maxDepth = 8};
    // Starts as a failure, so a text that does not parse at all counts as refused by the tree.
    Result<Every> viaTree = Result<Every>::Failure("not parsed");
    if (auto json = ParseJson(text, options)) viaTree = ReadRecord<Every>(json.Value());
    const Result<Every> streamed = ReadRecordText<Every>(text, options);
    // The test has to stop here on a disagreement, because the lines below take values from both
    // results.
    ASSERT_EQ(static_cast<bool>(streamed), static_cast<bool>(viaTree))
        << (streamed ? "tree: " + viaTree.Error() : "stream: " + streamed.Error());
    if (streamed) {
        EXPECT_EQ(DumpJson(Json(streamed.Value())), DumpJson(Json(viaTree.Value())));
    }
    // The quick scan on its own never takes what the tree refuses, nor reads a value differently.
    Every quick{};
    // A false answer only means that the scan gave up, which is allowed for any text, so nothing
    // is compared then.
    if (json_read::ReadQuickly(text, json_read::TargetOf(quick), options)) {
        ASSERT_TRUE(viaTree) << "the quick scan took what the tree refuses: " << viaTree.Error();
        EXPECT_EQ(DumpJson(Json(quick)), DumpJson(Json(viaTree.Value())));
    }
}

TEST(JsonStreamTest, TheReaderTakesAndRefusesWhatTheTreeDoes) {
    // No verdict is listed, because the tree decides it and two refusals count as agreement.
    // Several numbers sit on an edge: 9007199254740993 is 2 to the 53rd plus 1, which a double
    // would round to a neighbour; 4294967295 is the largest unsigned 32-bit value; and
    // 18446744073709551616 is one more than unsigned 64 bits can hold.
    const std::string cases[] = {
        // whole records and defaults
        R"({})",
        R"({"flag":false,"count":-3,"big":9007199254740993,"small":4294967295,"ratio":2.5,)"
        R"("precise":-0.125,"text":"a\"b\\c\u00e9\ud83c\udf54","name":"n","list":[1,2,3],)"
        R"("maybe":{"level":7},"inner":{"key":"x"},"items":[{"level":1},{},{"key":"z"}],"mood":0})",
        " \t\r\n{\"count\":1} \n",
        // unknown members are checked, then skipped
        R"({"extra":[1,{"a":[true,null,"s"]},-2.5e3],"count":4})",
        R"({"extra":{"k":1,"k":2}})",
        R"({"extra":[[[[[[[[1]]]]]]]]})",
        R"({"extra":[[[[[[[1]]]]]]]})",
        // duplicate keys anywhere
        R"({"count":1,"count":2})",
        R"({"inner":{"level":1,"level":1}})",
        R"({"items":[{"key":"a"},{"key":"a","key":"b"}]})",
        // whole numbers
        R"({"count":3.0})",
        R"({"count":1e2})",
        R"({"count":-0})",
        R"({"count":3.5})",
        R"({"count":4294967296})",
        R"({"count":-2147483649})",
        R"({"small":-1})",
        R"({"big":9007199254740992.0})",
        R"({"big":9007199254740994.0})",
        R"({"big":18446744073709551615})",
        R"({"big":18446744073709551616})",
        R"({"count":true})",
        R"({"count":"1"})",
        R"({"count":null})",
        R"({"mood":2})",
        R"({"mood":1.5})",
        R"({"mood":"Calm"})",
        // other types
        R"({"flag":1})",
        R"({"flag":null})",
        R"({"ratio":true})",
        R"({"ratio":null})",
        R"({"precise":false})",
        R"({"precise":18446744073709551616})",
        R"({"text":null})",
        R"({"text":5})",
        R"({"name":null})",
        R"({"name":[]})",
        R"({"list":null})",
        R"({"list":{}})",
        R"({"list":[1,"2"]})",
        R"({"maybe":null})",
        R"({"maybe":[]})",
        R"({"inner":null})",
        R"({"inner":[]})",
        R"({"items":{}})",
        R"({"items":[1]})",
        // not a record
        "[]",
        "5",
        "null",
        "\"text\"",
        "",
        // grammar, text and size
        R"({"count":1,})",
        R"({"count":01})",
        R"({"count":1} x)",
        R"({"count":1}{})",
        "{/* c */}",
        R"({"count":1e400})",
        R"({"count":NaN})",
        "{\"text\":\"tab\there\"}",
        "{\"text\":\"\xC3\x28\"}",
        "{\"text\":\"\xE0\x80\xAF\"}",
        "{\"text\":\"\xED\xA0\x80\"}",
        R"({"text":"\ud800"})",
        R"({"text":"\x"})",
        "\xEF\xBB\xBF{}",
        "{\"count\":1",
        R"({'count':1})",
    };
    for (const std::string& text : cases) ExpectSameReading(text);
}

TEST(JsonStreamTest, TheQuickScanTakesPlainTextAndLeavesTheRestToTheLibrary) {
    // Gathers what the scan must manage alone: the short escapes, UTF-8 of two to four bytes and
    // numbers at their limits. The last character, F4 8F BF BF, is U+10FFFF, the highest code
    // point.
    Every plain;
    plain.text = "quote \" backslash \\ slash / tab \t newline \n cr \r bs \b ff \f";
    plain.name = "caf\xC3\xA9 \xF0\x9F\x8D\x94 \xE2\x82\xAC \xF4\x8F\xBF\xBF";
    plain.list = std::vector<int>{0, -1, 2147483647};
    plain.big = std::numeric_limits<std::int64_t>::min();
    plain.precise = -1.0 / 3;
    plain.ratio = 1e20f;
    plain.items = {Inner{}, Inner{2, "b"}};
    struct Case {
        std::string text;
        bool taken;
    };
    const Case cases[] = {
        {Streamed(plain), true},
        {" {\"extra\":[1,{\"a\":[true,false,null,\"s\"]},-2.5e3,1E+2,0.5e-1]} ", true},
        {R"({"count":-0,"precise":-0.0})", true},
        {R"({"text":"\u00e9"})", false},  // escapes by number: the library's
        {"\xEF\xBB\xBF{}", false},        // a byte-order mark, which the library skips
        {R"({"big":18446744073709551616})", false},
        {R"({"precise":1e400})", false},
        {R"({"count":1,"count":2})", false},
        {"{\"text\":\"\xED\xA0\x80\"}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new record for each case keeps values from an earlier scan out of this one.
        Every read{};
        EXPECT_EQ(json_read::ReadQuickly(c.text, json_read::TargetOf(read), {.rejectDuplicateKeys = true}),
                  c.taken);
        ExpectSameReading(c.text);
    }
    Every read{};
    // Being accepted is not enough, so the scanned record must also write out to the text it came
    // from.
    ASSERT_TRUE(json_read::ReadQuickly(Streamed(plain), json_read::TargetOf(read), {}));
    EXPECT_EQ(Streamed(read), Streamed(plain));
}

TEST(JsonStreamTest, DepthAndSizeBoundsHoldAsForTheTree) {
    // The enclosing object takes one level, so 70 lists reach 71, beyond the default bound of 64,
    // while 63 reach exactly 64. The lists sit under an unknown member, which shows that skipped
    // values are counted too.
    const std::string deep = "{\"extra\":" + std::string(70, '[') + std::string(70, ']') + "}";
    EXPECT_FALSE(ReadRecordText<Every>(deep, {}));
    const std::string atLimit = "{\"extra\":" + std::string(63, '[') + std::string(63, ']') + "}";
    EXPECT_TRUE(ReadRecordText<Every>(atLimit, {}));
    EXPECT_FALSE(ReadRecordText<Every>(R"({"count":1})", {.maxBytes = 5}));
}

TEST(JsonStreamTest, ADuplicateKeyIsNamedInTheError) {
    // The repeated key is inside a member the record does not have, and the options are left at
    // their defaults; the read must still fail and name the key.
    const Result<Every> read = ReadRecordText<Every>(R"({"extra":{"k":1,"k":2}})", {});
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find("duplicate key \"k\""), std::string::npos) << read.Error();
}

TEST(JsonStreamTest, AnObjectWithManyKeysStillFindsItsDuplicate) {
    // The repeated key250 lies about 250 keys back, so a check that compared only recent keys
    // would miss it. The unique text differs just in its last key, which proves that the number of
    // keys is not what gets refused.
    std::string text = "{\"extra\":{";
    for (int i = 0; i < 500; ++i) text += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    const std::string unique = text + "\"last\":0}}";
    const std::string twice = text + "\"key250\":0}}";
    EXPECT_TRUE(ReadRecordText<Every>(unique, {}));
    EXPECT_FALSE(ReadRecordText<Every>(twice, {}));
}

}  // namespace
}  // namespace engine::json_stream_test
