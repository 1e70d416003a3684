// The shipped text tables: every key the game uses is in every table, and a text's placeholders are the
// same in every language. A key added anywhere (code, layouts, content, configuration) without a text
// in all four tables fails here, naming the key and where it was found; so does a label in a layout,
// scene or prefab that shows words of its own instead of a key's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationText.h"

namespace Brisolo::LocalizationSystem {
namespace {

namespace fs = std::filesystem;

// The asset folder of the source tree, fixed when the test is built. The path must not end in a
// slash: parent_path would then return the asset folder itself and the scan of the code would find
// no files.
const fs::path kAssets = BRISOLO_SOURCE_ASSETS;
const fs::path kSources = kAssets.parent_path();

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no failure of
// its own, so the trouble shows only in what the caller does with the text.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file that does not parse adds a failure and yields a default Json. EXPECT is used because
// ASSERT returns without a value and so does not compile in a function that returns one.
engine::Json ReadJson(const fs::path& path) {
    auto parsed = engine::ParseJson(Read(path));
    EXPECT_TRUE(parsed) << path << ": " << parsed.Error();
    return parsed ? parsed.Value() : engine::Json();
}

// A missing folder gives an empty list, as the directory iterator would throw on it. Extensions
// are written with their dot, the way extension() returns them. The order of the files is up to
// the file system, so the place reported for a key that is used twice can differ between machines.
std::vector<fs::path> FilesBelow(const fs::path& folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()))
            files.push_back(entry.path());
    }
    return files;
}

// Every layout, scene and prefab, without the widget gallery (a developer's showcase, never shown
// to players).
std::vector<fs::path> AuthoredLayouts() {
    std::vector<fs::path> files;
    for (const char* folder : {"ui", "scenes", "prefabs"}) {
        for (const fs::path& file : FilesBelow(kAssets / folder, {".json"})) {
            // generic_string writes forward slashes on every platform, and the comparisons below
            // depend on that.
            const std::string relative = fs::relative(file, kAssets).generic_string();
            if (relative != "ui/Gallery.json" && !relative.starts_with("ui/gallery/") &&
                relative != "scenes/gallery.json")
                files.push_back(file);
        }
    }
    return files;
}

using UsedKeys = std::map<std::string, std::string>;  // key -> where it was first seen

// Empty texts and "0" are not taken as keys. emplace leaves an existing entry alone, which is what
// keeps the first place a key was seen.
void Use(UsedKeys& used, const std::string& key, const std::string& where) {
    if (!key.empty() && key != "0") used.emplace(key, where);
}

const std::regex kLocaleKey("^[A-Za-z0-9_]+LocaleKey$");

// Every member named in `fields` holding a text, and every text that reads as a "...LocaleKey".
void Collect(const engine::Json& json, const std::set<std::string>& fields, const std::string& where,
             UsedKeys& used, const std::string& member = "") {
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) Collect(value, fields, where, used, name);
    } else if (json.is_array()) {
        // Elements inherit the name of the array's member: with "name" in fields, both texts of
        // "name": ["A", "B"] are taken as keys.
        for (const auto& value : json) Collect(value, fields, where, used, member);
    } else if (json.is_string()) {
        const std::string text = json.get<std::string>();
        if (fields.contains(member) || std::regex_match(text, kLocaleKey)) Use(used, text, where);
    }
}

// Gathers keys from the code, the layouts, the content and the configuration. Keys ending in
// LocaleKey are recognised by their form; for keys with other names each place lists the members
// that hold them, so a new member of that kind must be added here or its keys go unchecked.
UsedKeys KeysTheGameUses() {
    UsedKeys used;
    // The quotes must enclose the key and nothing else. The code is searched as plain text, so a
    // quoted key inside a comment counts as used too.
    const std::regex literal("\"([A-Za-z0-9_]+LocaleKey)\"");
    for (const fs::path& file : FilesBelow(kSources / "game", {".h", ".cpp"})) {
        const std::string code = Read(file);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator();
             ++it) {
            // A field's name in VisitFields (a field that holds a key) is not a key itself.
            const auto at = static_cast<std::size_t>(it->position());
            // The match begins at the opening quote, so the six characters before it read Field(
            // when the name is the first argument. Without the test for 6, a match near the start
            // of a file would make the unsigned subtraction wrap round.
            if (at >= 6 && code.compare(at - 6, 6, "Field(") == 0) continue;
            Use(used, (*it)[1].str(), fs::relative(file, kSources).string());
        }
    }
    for (const fs::path& file : AuthoredLayouts()) Collect(ReadJson(file), {"_key"}, file.filename(), used);
    for (const fs::path& file : FilesBelow(kAssets / "content", {".json"})) {
        const engine::Json content = ReadJson(file);
        const std::string where = "content/" + file.filename().string();
        // With no member names given, this pass takes only texts of the LocaleKey form, wherever
        // they stand in the file. The steps after it add the members whose keys may look
        // different.
        Collect(content, {}, where, used);
        if (content.contains("restaurantConfig")) {
            // Limited to this block, so a member called "name" elsewhere in the file is not taken
            // for a key.
            Collect(content["restaurantConfig"], {"name", "descriptionLocked", "descriptionUnlocked"}, where,
                    used);
        }
        const std::pair<const char*, const char*> keyFields[] = {{"seasons", "key"},
                                                                 {"upgradables", "localizationKey"},
                                                                 {"recipes", "recipeName"},
                                                                 {"customRecipes", "recipeName"}};
        for (const auto& [list, field] : keyFields) {
            // A file without the list gives an empty array and is passed over; a record whose
            // field is absent or not a text is skipped.
            for (const auto& record : content.value(list, engine::Json::array())) {
                if (record.contains(field) && record[field].is_string())
                    Use(used, record[field].get<std::string>(), where);
            }
        }
    }
    for (const fs::path& file : FilesBelow(kAssets / "config", {".json"})) {
        // The lookup is case-sensitive, so these names must be spelled exactly as in the
        // configuration files.
        Collect(ReadJson(file), {"restaurantNamelocalekey", "restaurantDescriptionlocalekey"},
                "config/" + file.filename().string(), used);
    }
    return used;
}

// Finds each shipped language's table by way of the catalog: the language's reference is looked up
// as an address, the address gives a path, and the file there is parsed. A language that is not in
// the catalog or does not parse adds a failure and is left out, so callers get the tables that did
// load and must not assume that all are there.
std::map<int, TextTable> ShippedTables() {
    std::map<std::string, fs::path> files;
    const engine::Json catalog = ReadJson(kAssets / "catalog/localization.json");
    for (const auto& entry : catalog.value("assets", engine::Json::array())) {
        files[entry["address"].get<std::string>()] = kAssets / entry["path"].get<std::string>();
    }
    std::map<int, TextTable> tables;
    for (const LocalizationData& language : LocalizationManager::ShippedLanguages()) {
        auto file = files.find(language.localizationReference);
        if (file == files.end()) {
            ADD_FAILURE() << language.localizationReference << " is not in the catalog";
            continue;
        }
        auto table = LocalizationText::ParseTable(Read(file->second));
        if (!table) {
            ADD_FAILURE() << file->second << ": " << table.Error();
            continue;
        }
        tables[language.systemLanguage] = std::move(table).Value();
    }
    return tables;
}

// "%{name}%", "%{name}", "{name}" and "{0}" / "{0:N0}" items, as a sorted list.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A search takes the leftmost match, so %{name}% is found whole from its first percent sign
    // and not as {name}. Braces are excluded inside an item, so "{0} of {1}" gives two items and
    // not one long one. A placeholder that is a bare word is not seen.
    static const std::regex item(R"(%\{[^{}]+\}%?|\{[^{}]+\})");
    // A multiset keeps repeats, so a text with {0} twice differs from one with {0} once, while the
    // order of the items in the sentence does not matter.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST(ShippedTablesTest, TheFourLanguagesShipATableEach) {
    std::set<int> languages;
    for (const LocalizationData& language : LocalizationManager::ShippedLanguages())
        languages.insert(language.systemLanguage);
    EXPECT_EQ(languages, (std::set<int>{10, 14, 28, 34}));
    // A language whose table did not load is absent from the map, so the count falls short.
    EXPECT_EQ(ShippedTables().size(), 4u);
}

TEST(ShippedTablesTest, EveryKeyTheGameUsesHasATextInEveryLanguage) {
    const UsedKeys used = KeysTheGameUses();
    // With an empty scan the loops below would have nothing to check and the test would pass.
    ASSERT_GT(used.size(), 50u);  // the scan found the content's keys
    for (const auto& [language, table] : ShippedTables()) {
        for (const auto& [key, where] : used) {
            auto text = table.find(key);
            // A key that is present with an empty text counts as missing.
            EXPECT_TRUE(text != table.end() && !text->second.empty())
                << "language " << language << " has no text for " << key << " (used in " << where << ")";
        }
    }
}

// Words a label shows: letters left once the rich-text tags are gone (numbers and symbols aside).
bool HasWords(const std::string& text) {
    static const std::regex tag("<[^<>]*>");
    const std::string shown = std::regex_replace(text, tag, "");
    // ASCII letters, or the two-byte UTF-8 letters of the Latin-1 block (é, ç, ñ...).
    return std::any_of(shown.begin(), shown.end(), [](char c) {
        // The cast is needed because isalpha is undefined for negative values and char may be
        // signed. 0xC3 is the first byte of U+00C0 to U+00FF: é is C3 A9, while ✕ is E2 9C 95 and
        // so counts as a symbol.
        return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) == 0xC3;
    });
}

// Texts that stay the same in every language: the game's name, and the picker's language names,
// each written in its own language.
const std::set<std::string> kUntranslated = {"Brisolo", "English", "Português", "Español", "Français"};

// Labels with words of their own and no localized-text component with a key beside them, as
// "file: object path: text".
std::vector<std::string> LiteralLabels(const engine::Json& json, const std::string& path,
                                       const std::string& file) {
    std::vector<std::string> found;
    // An array adds nothing to the path; the names come from the objects inside it.
    if (json.is_array()) {
        for (const auto& value : json) {
            auto more = LiteralLabels(value, path, file);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }
    if (!json.is_object()) return found;
    const std::string here = json.contains("name") && json["name"].is_string()
                                 ? path + "/" + json["name"].get<std::string>()
                                 : path;
    if (json.contains("components") && json["components"].is_array()) {
        bool keyed = false;
        // Settled over all components before any text is judged, so a LocalizationComponent listed
        // after the Text counts as well. One without a key does not count.
        for (const auto& component : json["components"]) {
            if (component.value("type", "") == "LocalizationComponent" &&
                !component.value("_key", "").empty())
                keyed = true;
        }
        for (const auto& component : json["components"]) {
            if (component.value("type", "") != "Text" || !component.contains("text")) continue;
            const std::string text = component["text"].get<std::string>();
            const std::string plain = std::regex_replace(text, std::regex("<[^<>]*>"), "");
            // The exceptions are compared without tags, so "<b>Brisolo</b>" passes as the game's
            // name, while the report shows the text as it was written.
            if (HasWords(text) && !keyed && !kUntranslated.contains(plain))
                found.push_back(file + ": " + here + ": " + text);
        }
    }
    for (const auto& [name, value] : json.items()) {
        // Handled above together with the keyed flag, which a plain walk into the components would
        // not know.
        if (name == "components") continue;
        // A prefab instance's overrides ("Path:Text": {"text": ...}) set texts too.
        if (name.ends_with(":Text") && value.is_object() && value.contains("text") &&
            value["text"].is_string() && HasWords(value["text"].get<std::string>())) {
            // An override is reported whatever key the prefab's own label has, and the
            // untranslated names are not excepted here.
            found.push_back(file + ": " + here + "/" + name + ": " + value["text"].get<std::string>());
            continue;
        }
        auto more = LiteralLabels(value, here, file);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

TEST(ShippedTablesTest, LayoutLabelsShowTextsFromTheTables) {
    const std::vector<fs::path> layouts = AuthoredLayouts();
    ASSERT_GT(layouts.size(), 20u);  // the scan found the layouts, scenes and prefabs
    for (const fs::path& file : layouts) {
        for (const std::string& literal :
             LiteralLabels(ReadJson(file), "", fs::relative(file, kAssets).generic_string()))
            ADD_FAILURE() << "a label shows its own words instead of a key's text: " << literal;
    }
}

TEST(ShippedTablesTest, TheLiteralLabelCheckTellsWordsFromSymbols) {
    const engine::Json layout = engine::Json::parse(R"({"name": "Root", "children": [
        {"name": "Words", "components": [{"type": "Text", "text": "<b>Hello</b>"}]},
        {"name": "Accents", "components": [{"type": "Text", "text": "é"}]},
        {"name": "Keyed", "components": [{"type": "Text", "text": "Hello"},
                                          {"type": "LocalizationComponent", "_key": "HelloLocaleKey"}]},
        {"name": "NoKey", "components": [{"type": "Text", "text": "Hello"}, {"type": "LocalizationComponent"}]},
        {"name": "Symbols", "components": [{"type": "Text", "text": "<b>✕</b> 12 % ✓"}]},
        {"name": "Name", "components": [{"type": "Text", "text": "<b>Brisolo</b>"}]},
        {"name": "Instance", "overrides": {"Panel/Title:Text": {"text": "Hi"}}}]})");
    // Keyed is left out because of its key, Symbols because no letter remains once the tags are
    // gone, and Name because it is on the untranslated list. NoKey is reported although it has the
    // component. The override's path is the instance's path followed by the member's name.
    EXPECT_EQ(LiteralLabels(layout, "", "f"),
              (std::vector<std::string>{"f: /Root/Words: <b>Hello</b>", "f: /Root/Accents: é",
                                        "f: /Root/NoKey: Hello", "f: /Root/Instance/Panel/Title:Text: Hi"}));
}

TEST(ShippedTablesTest, TablesHaveTheSameKeysAndPlaceholders) {
    const std::map<int, TextTable> tables = ShippedTables();
    // Stops the test here, since at(10) would throw without the English table.
    ASSERT_TRUE(tables.contains(10));
    const TextTable& english = tables.at(10);
    for (const auto& [language, table] : tables) {
        for (const auto& [key, text] : table) {
            auto reference = english.find(key);
            if (reference == english.end()) {
                ADD_FAILURE() << key << " of language " << language << " is missing in English";
                continue;
            }
            EXPECT_EQ(Placeholders(text), Placeholders(reference->second))
                << key << " in language " << language;
        }
        // The loop above shows that the table's keys are in English too. With equal sizes on top
        // of that, no English key can be missing from this table.
        EXPECT_EQ(table.size(), english.size()) << "language " << language;
    }
}

TEST(ShippedTablesTest, ThePickerOffersExactlyTheShippedLanguages) {
    std::set<int> offered;
    // Held in a std::function and captured by reference so that the lambda can call itself.
    std::function<void(const engine::Json&)> walk = [&](const engine::Json& json) {
        if (json.is_object()) {
            // An entry without a language is entered as -1, which is none of the shipped codes, so
            // the comparison at the end fails on it.
            if (json.value("type", "") == "LocalizationItemComponent")
                offered.insert(json.value("systemLanguage", -1));
            for (const auto& [name, value] : json.items()) walk(value);
        } else if (json.is_array()) {
            for (const auto& value : json) walk(value);
        }
    };
    walk(ReadJson(kAssets / "ui/SetLocalization.json"));
    std::set<int> shipped;
    for (const LocalizationData& language : LocalizationManager::ShippedLanguages())
        shipped.insert(language.systemLanguage);
    // Fails both for a language offered without being shipped and for one shipped but not offered.
    // The same language offered twice is not noticed, as the set merges the two.
    EXPECT_EQ(offered, shipped);
}

}  // namespace
}  // namespace Brisolo::LocalizationSystem
