/*
 * Pins the byte layout that wraps the save text: a fixed 22-byte header, a length prefix, the
 * UTF-8 text and one end byte. Wrap is compared byte by byte with hand-made expectations, and
 * Unwrap has to give the same text back. Damaged or non-standard input must be refused with an
 * error that names the cause.
 */
#include "game/frame/save/SaveEnvelope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brisolo::Managers {
namespace {

using namespace std::string_literals;

// The s suffix is needed because the header contains zero bytes; from a plain literal the string
// would stop at the first byte.
const std::string kHeader =
    "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00"s;

struct LengthCase {
    std::size_t textBytes;
    std::string prefix;
    std::size_t fileBytes;
};

TEST(SaveEnvelopeTest, WritesTheHeaderTheShortestLengthPrefixTheTextAndTheEndRecord) {
    // The prefix holds the length in groups of seven bits, lowest first, with the high bit set
    // while more bytes follow. 200 is 1 * 128 + 72, which gives C8 01, and the file has 22 + 2 +
    // 200 + 1 = 225 bytes. 127 and 128 sit on either side of the step from one prefix byte to two,
    // and 16384 is the first length that needs three.
    const std::vector<LengthCase> cases = {
        {100, "\x64", 124}, {200, "\xC8\x01", 225}, {0, std::string(1, '\0'), 24},
        {127, "\x7F", 151}, {128, "\x80\x01", 153}, {16384, "\x80\x80\x01", 16384 + 26},
    };
    for (const LengthCase& c : cases) {
        const std::string text(c.textBytes, 'x');
        const std::string bytes = SaveEnvelope::Wrap(text);
        SCOPED_TRACE(c.textBytes);
        EXPECT_EQ(bytes.size(), c.fileBytes);
        EXPECT_EQ(bytes.substr(0, 22), kHeader);
        EXPECT_EQ(bytes.substr(22, c.prefix.size()), c.prefix);
        EXPECT_EQ(bytes.substr(22 + c.prefix.size(), c.textBytes), text);
        EXPECT_EQ(bytes.back(), '\x0B');

        auto read = SaveEnvelope::Unwrap(bytes);
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(read.Value(), text);
    }
}

TEST(SaveEnvelopeTest, KeepsMultiByteTextByteForByte) {
    // The accented letter takes two bytes and the last character four, so a prefix that counted
    // characters would cut the text short.
    const std::string text = "{\"name\":\"caf\xC3\xA9 \xF0\x9F\x8D\x94\"}";
    auto read = SaveEnvelope::Unwrap(SaveEnvelope::Wrap(text));
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), text);
}

struct BadCase {
    const char* name;
    std::string bytes;
    // Matched as well as the refusal itself, so that a case cannot pass by failing for another
    // cause.
    const char* reason;  // part of the error
};

// Puts an envelope together without Wrap, so that prefix, text and end byte can contradict each
// other.
std::string Envelope(const std::string& prefix, const std::string& text, const std::string& tail = "\x0B") {
    return kHeader + prefix + text + tail;
}

TEST(SaveEnvelopeTest, RefusesEveryDeviationFromTheWrittenForm) {
    const std::string good = SaveEnvelope::Wrap("{\"a\":1}");
    std::string wrongVersion = good;
    wrongVersion[9] = 0x02;
    // The numbers are chosen to sit just past a limit. 80 80 80 80 08 means 8 * 2^28 = 2^31, one
    // more than a signed 32-bit length can hold. 81 00 means 1, which fits in the single byte 01.
    // In the last case the bad sequence starts after 9 + 5 + 6 = 20 valid bytes, and the error has
    // to give that offset.
    const std::vector<BadCase> cases = {
        {"empty", "", "truncated"},
        {"truncated header", good.substr(0, 15), "truncated"},
        {"truncated text", good.substr(0, good.size() - 3), "past the end"},
        {"truncated inside the prefix", kHeader + "\x80", "truncated"},
        {"wrong record type", "\x01" + good.substr(1), "offset 0"},
        {"wrong version", wrongVersion, "offset 9"},
        {"6-byte length prefix", Envelope("\x81\x80\x80\x80\x80\x00"s, "x"), "longer than 5"},
        {"5-byte prefix over 31 bits", Envelope("\x80\x80\x80\x80\x08", "x"), "32-bit"},
        {"padded prefix", Envelope("\x81\x00"s, "x"), "shortest form"},
        {"length past the end", Envelope("\x0A", "abc"), "past the end"},
        {"missing end record", Envelope("\x03", "abc", ""), "end record"},
        {"wrong end record", Envelope("\x03", "abc", "\x0C"), "end record"},
        {"trailing bytes", good + '\0', "trailing"},
        {"invalid UTF-8 byte", Envelope("\x03", "a\xFFz"), "UTF-8"},
        {"overlong UTF-8", Envelope("\x02", "\xC0\xAF"), "UTF-8"},
        {"UTF-8 surrogate", Envelope("\x03", "\xED\xA0\x80"), "UTF-8"},
        {"cut UTF-8 sequence", Envelope("\x02", "\xE2\x82"), "UTF-8"},
        {"bad byte after a long ASCII run", Envelope("\x14", std::string(19, 'a') + "\xFF"), "at byte 19"},
        {"overlong form after ASCII and valid text",
         Envelope("\x16", std::string(9, 'a') + "caf\xC3\xA9" + std::string(6, 'b') + "\xC0\xAF"),
         "at byte 20"},
    };
    for (const BadCase& c : cases) {
        auto read = SaveEnvelope::Unwrap(c.bytes);
        EXPECT_FALSE(read) << c.name;
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << c.name << ": " << read.Error();
    }
}

}  // namespace
}  // namespace Brisolo::Managers
