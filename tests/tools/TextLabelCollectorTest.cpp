#include <gtest/gtest.h>

#include "tools/content/TextLabelCollector.h"

namespace {

// Three elements named "Title": an inactive one whose label sits on an active child, one whose only
// label is under an inactive child (so the active second child's label counts), one without any.
const char* const kLayout = R"({"root": {"name": "Popup", "children": [
  {"name": "Title", "active": false, "children": [
    {"name": "Label", "components": [{"type": "Text", "text": "Hello"},
                                     {"type": "LocalizationComponent", "_key": "HelloKey"}]}]},
  {"name": "Panel", "children": [
    {"name": "Title", "children": [
      {"name": "Hidden", "active": false, "components": [{"type": "Text", "text": "hidden"}]},
      {"name": "Shown", "children": [{"name": "Deep", "components": [{"type": "Text", "text": "Deep text"}]}]},
      {"name": "Later", "components": [{"type": "Text", "text": "later"}]}]}]},
  {"name": "Title", "components": [{"type": "Image"}]}
]}})";

TEST(TextLabelCollector, OneEntryPerNamedElementInDocumentOrder) {
    const auto labels = tools::FindTextLabels(engine::Json::parse(kLayout), "Title");
    ASSERT_EQ(labels.size(), 3u);
    ASSERT_TRUE(labels[0]);
    EXPECT_EQ(labels[0]->path, "Popup/Title/Label");
    EXPECT_EQ(labels[0]->text, "Hello");
    EXPECT_EQ(labels[0]->key, "HelloKey");
    ASSERT_TRUE(labels[1]);
    EXPECT_EQ(labels[1]->path, "Popup/Panel/Title/Shown/Deep");
    EXPECT_EQ(labels[1]->text, "Deep text");
    EXPECT_EQ(labels[1]->key, "");
    EXPECT_FALSE(labels[2]);
}

TEST(TextLabelCollector, NothingNamedOrNoLayoutGivesAnEmptyList) {
    EXPECT_TRUE(tools::FindTextLabels(engine::Json::parse(kLayout), "title").empty());  // case counts
    EXPECT_TRUE(tools::FindTextLabels(engine::Json::parse("[1, 2]"), "Title").empty());
    EXPECT_TRUE(
        tools::FindTextLabels(engine::Json::parse(R"({"root": {"name": "Title", "children": 3}})"), "Title")
            .size() == 1u);
}

}  // namespace
