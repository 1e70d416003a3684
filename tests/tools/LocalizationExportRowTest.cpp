/*
 * Checks that a text key becomes one tab-separated row with a cell per language in a fixed order.
 */
#include <gtest/gtest.h>

#include "tools/content/LocalizationExportRow.h"

namespace {

TEST(LocalizationExportRow, KeyThenElevenLanguagesInTheirOrder) {
    EXPECT_EQ(tools::ExportHeaderLine(), "key\ten\tpt\tde\tes\tfr\tit\tja\tko\tru\tzhHans\tzh");
    const tools::TextTables tables{
        {"en", engine::Json::parse(R"({"PlayKey": "Play", "Other": "x"})")},
        {"pt", engine::Json::parse(R"({"PlayKey": "Jogar"})")},
        {"fr", engine::Json::parse(R"({"PlayKey": 5})")},  // not a text: empty
        {"zh", engine::Json::parse(R"({"PlayKey": "玩"})")},
    };
    const auto row = tools::MakeExportRow("PlayKey", tables);
    EXPECT_EQ(row.key, "PlayKey");
    // The index is the language's place in the header after the key: en 0, pt 1, fr 4, zh 10. A
    // language without a table or a text value leaves an empty cell, so nine tabs separate Jogar
    // from the last text.
    EXPECT_EQ(row.texts[0], "Play");
    EXPECT_EQ(row.texts[1], "Jogar");
    EXPECT_EQ(row.texts[4], "");
    EXPECT_EQ(row.texts[10], "玩");
    EXPECT_EQ(tools::ExportRowLine(row), "PlayKey\tPlay\tJogar\t\t\t\t\t\t\t\t\t玩");
}

TEST(LocalizationExportRow, TabsAndLineBreaksStayInsideTheirCell) {
    // The tab and the line break each become one space; the ten tabs at the end stand for the ten
    // languages without a table.
    const tools::TextTables tables{{"en", engine::Json::parse(R"({"K": "two\tcells\nor lines"})")}};
    EXPECT_EQ(tools::ExportRowLine(tools::MakeExportRow("K", tables)),
              "K\ttwo cells or lines\t\t\t\t\t\t\t\t\t\t");
}

}  // namespace
