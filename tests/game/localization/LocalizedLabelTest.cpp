/*
 * Runs localized labels through the calls made on them in game code and checks the text, font and
 * selection mark that come out. The fixture gives an English and a French table to one manager;
 * each test then makes labels by key, fills placeholders, swaps keys or changes the language, and
 * reads the label back. A new table takes some frames to arrive, so a test that switches language
 * runs frames before it expects the new text. The last test starts from a picker entry instead of
 * the manager and also checks the stored language code.
 */
#include "game/localization/LocalizationExtension.h"
#include "game/hub/language/LocalizationButton.h"
#include "game/hub/language/LocalizationItemComponent.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace Brisolo::LocalizationSystem::testing {
namespace {

class LabelTest : public LocalizationTest {
protected:
    LabelTest() {
        // The keys cover a placeholder as %{x}%, as %{x}, as a bare word and as a numbered item.
        // French puts b before a in Pair, which tells filling by name from filling by position.
        Tables({{kEnglish, R"({
                    "Coins": "You have %{coins}% coins",
                    "Pair": "%{a}% and %{b}%",
                    "Open": "Hi %{name}, welcome",
                    "Bare": "Level LEVEL of LEVEL",
                    "Price": "Pay %{amount}% <color=#F2B632>now</color>",
                    "Count": "{0} of {1}",
                    "Gap": "a\u26AAb",
                    "Other": "Goodbye"})"},
                {kFrench, R"({
                    "Coins": "Tu as %{coins}% pièces",
                    "Pair": "%{b}% puis %{a}%",
                    "Other": "Au revoir"})"}});
        manager = &MakeManager({kEnglish, kFrench});
    }

    void Fill(engine::Text& label, const std::string& name, const std::string& value) {
        LocalizationExtension::SetLocalizedParameter(&label, name, value);
    }

    LocalizationManager* manager = nullptr;
};

// The name is given without its marks: "coins" fills %{coins}%, "name" fills %{name}, and "LEVEL"
// replaces the bare word at both of its places.
TEST_F(LabelTest, APlaceholderFillsInEachOfItsForms) {
    const struct {
        const char* key;
        const char* name;
        const char* shown;
    } cases[] = {
        {"Coins", "coins", "You have 5 coins"},
        {"Open", "name", "Hi 5, welcome"},
        {"Bare", "LEVEL", "Level 5 of 5"},
    };
    for (const auto& c : cases) {
        engine::Text& label = Label(c.key);
        Fill(label, c.name, "5");
        EXPECT_EQ(label.text(), c.shown) << c.key;
    }
}

// Filling a placeholder again, several placeholders on one label, and a tag other code put in.
TEST_F(LabelTest, PlaceholdersCanBeFilledAgain) {
    engine::Text& coins = Label("Coins");
    Fill(coins, "coins", "5");
    // The label no longer shows %{coins}% after the first fill, so a search of the shown text for
    // the placeholder would find nothing here.
    Fill(coins, "coins", "7");
    EXPECT_EQ(coins.text(), "You have 7 coins");

    engine::Text& pair = Label("Pair");
    Fill(pair, "a", "1");
    Fill(pair, "b", "2");
    EXPECT_EQ(pair.text(), "1 and 2");
    // Refilling a must keep the 2 already given to b.
    Fill(pair, "a", "3");
    EXPECT_EQ(pair.text(), "3 and 2");

    engine::Text& price = Label("Price");
    const std::string& shown = price.text();
    // find() - 1 is the index of the space before the tag, so the sprite lands right behind the
    // placeholder: "Pay %{amount}%<sprite index=0> <color=...". The table's text has no sprite, so
    // the fill below must work on what the label shows now. The argument is complete before
    // SetText runs, so shown is still the old text while it is read.
    price.SetText(shown.substr(0, shown.find("<color=") - 1) + "<sprite index=0>" +
                  shown.substr(shown.find("<color=") - 1));
    Fill(price, "amount", "40");
    EXPECT_EQ(price.text(), "Pay 40<sprite index=0> <color=#F2B632>now</color>");

    engine::Text& bare = Label("Bare");
    Fill(bare, "LEVEL", "2");
    Fill(bare, "LEVEL", "3");
    EXPECT_EQ(bare.text(), "Level 3 of 3");
}

TEST_F(LabelTest, ALanguageChangeShowsTheNewTextWithEveryValueFilledAgain) {
    engine::Text& coins = Label("Coins");
    engine::Text& pair = Label("Pair");
    Fill(coins, "coins", "12");
    Fill(pair, "a", "1");
    Fill(pair, "b", "2");
    manager->ChangeLanguage(kFrench);
    EXPECT_EQ(coins.text(), "You have 12 coins");  // the new table has not arrived yet
    Frames(3);
    EXPECT_EQ(coins.text(), "Tu as 12 pièces");
    EXPECT_EQ(pair.text(), "2 puis 1");
    // A fill after the change goes into the French text and leaves b's 2 alone.
    Fill(pair, "a", "9");
    EXPECT_EQ(pair.text(), "2 puis 9");
}

TEST_F(LabelTest, AnotherKeyForgetsTheValuesOfTheOldOne) {
    engine::Text& label = Label("Coins");
    Fill(label, "coins", "3");
    // The change of key drops the 3, so the return to Coins shows the open placeholder and not the
    // old value.
    LocalizationExtension::SetLocalizedText(&label, "Other");
    EXPECT_EQ(label.text(), "Goodbye");
    LocalizationExtension::SetLocalizedText(&label, "Coins");
    EXPECT_EQ(label.text(), "You have %{coins}% coins");
}

TEST_F(LabelTest, FormatArgumentsAndTheBlankCircle) {
    engine::Text& count = Label("Count");
    // The arguments go to {0} and {1} in order. The second call passes arguments alone and the
    // label keeps its key; the vector is spelled out there because a bare {"4", "10"} could also
    // be read as a std::string built from two pointers.
    count.gameObject().GetComponent<LocalizationComponent>()->UpdateText("Count", {"3", "10"});
    EXPECT_EQ(count.text(), "3 of 10");
    count.gameObject().GetComponent<LocalizationComponent>()->UpdateText(std::vector<std::string>{"4", "10"});
    EXPECT_EQ(count.text(), "4 of 10");
    EXPECT_EQ(Label("Gap").text(), "a b");
}

TEST_F(LabelTest, LabelsTakeTheDefaultFontUnlessTheyKeepTheirOwn) {
    // Set before the labels are made, since plain gets no later update in this test.
    manager->defaultFontAsset = "Rounded";
    engine::Text& plain = Label("Other");
    engine::Text& own = Label("Other", true);
    own.font = "Serif";
    // Applies the text again after the font was set by hand; a label that did not keep its own
    // font would go back to Rounded here.
    own.gameObject().GetComponent<LocalizationComponent>()->ChangeText();
    EXPECT_EQ(plain.font, "Rounded");
    EXPECT_TRUE(plain.autoSize);
    EXPECT_EQ(own.font, "Serif");
    EXPECT_FALSE(own.autoSize);
}

TEST_F(LabelTest, LabelsWithoutTheComponentOrAKeyAreLeftAlone) {
    engine::SceneObject& object = engine.CreateObject("Bare label");
    auto* text = object.AddComponent<engine::Text>();
    text->SetText("as authored");
    LocalizationExtension::SetLocalizedText(text, "Other");
    LocalizationExtension::SetLocalizedParameter(text, "as", "was");
    // A null label must be ignored; reaching the next line is the check.
    LocalizationExtension::SetLocalizedText(nullptr, "Other");
    EXPECT_EQ(text->text(), "as authored");

    auto* component = object.AddComponent<LocalizationComponent>();
    // A key made of blanks counts as no key, so the authored text stays.
    component->UpdateText("   ");
    EXPECT_EQ(text->text(), "as authored");
}

TEST_F(LabelTest, ALabelShowsItsTextAtItsFirstActivation) {
    engine::SceneObject& object = engine.CreateObject("Late label");
    // Switched off before the components are added, so their first activation is the
    // SetActive(true) below. The text is replaced after UpdateText, which leaves the activation as
    // the source of "Goodbye".
    object.SetActive(false);
    auto* text = object.AddComponent<engine::Text>();
    object.AddComponent<LocalizationComponent>()->UpdateText("Other");
    text->SetText("");
    object.SetActive(true);
    EXPECT_EQ(text->text(), "Goodbye");
}

// A pick in the picker: stored at once, the selection mark moves at the next frame, and the labels
// change once the new table has arrived.
TEST_F(LabelTest, APickerEntryStoresItsLanguageAndTheLabelsFollow) {
    engine::Text& label = Label("Other");
    engine::SceneObject& entry = engine.CreateObject("French");
    auto* item = entry.AddComponent<LocalizationItemComponent>();
    item->systemLanguage = kFrench;
    auto* mark = entry.AddComponent<LocalizationButton>();
    mark->systemLanguage = kFrench;
    engine::SceneObject& tag = engine.CreateObject("Selected", &entry);
    mark->selectionTag = &tag;
    // Lets the mark settle while the language is still English; if it were on already, the check
    // after the pick would prove nothing.
    Frames(1);
    ASSERT_FALSE(tag.activeSelf());

    item->SetLocalization();
    EXPECT_EQ(settings->GetInt(GameConstants::LANGUAGE_CODE), kFrench);
    EXPECT_EQ(label.text(), "Goodbye");
    Frames(1);
    EXPECT_TRUE(tag.activeSelf());
    // Three frames since the pick, the same wait as in the language change test above.
    Frames(2);
    EXPECT_EQ(label.text(), "Au revoir");
}

}  // namespace
}  // namespace Brisolo::LocalizationSystem::testing
