/*
 * Checks how a locale becomes a language number, how the manager settles on a language and
 * switches it, how texts are adjusted on the way out and in what order observers are called. The
 * manager tests share one path: write tables, set the stored pick and the device, wake a manager,
 * step frames, read back. Tables, pick and device must be in place before the manager wakes,
 * because it chooses its language from them. A test that needs another manager destroys the
 * previous one first.
 */
#include <optional>
#include <utility>

#include "game/frame/NumberStyle.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace Brisolo::LocalizationSystem::testing {
namespace {

TEST(DeviceLanguageTest, ReadsTheMessagesLocaleAsASystemLanguageNumber) {
    using Env = engine::DeviceLanguage::Environment;
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, so the third case gives 34 for es_ES and
    // ignores fr_FR and de_DE. An empty LC_ALL counts as unset and lets LANG decide. A bare zh has
    // its own number, 6, while C, POSIX, an unmatched code and an empty environment end at 42.
    const struct {
        Env environment;
        int expected;
    } cases[] = {
        {{{"LANG", "pt_BR.UTF-8"}}, 28},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, 14},
        {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE"}}, 34},
        {{{"LC_ALL", ""}, {"LANG", "it_IT"}}, 21},
        {{{"LANG", "de"}}, 15},
        {{{"LANG", "nb_NO.UTF-8"}}, 26},
        {{{"LANG", "sr_RS@latin"}}, 31},
        {{{"LANG", "zh_CN.UTF-8"}}, 40},
        {{{"LANG", "zh_TW.UTF-8"}}, 41},
        {{{"LANG", "zh"}}, 6},
        {{{"LANG", "C.UTF-8"}}, 42},
        {{{"LANG", "POSIX"}}, 42},
        {{{"LANG", "tlh_QO"}}, 42},
        {{}, 42},
    };
    for (const auto& c : cases) {
        const engine::DeviceLanguage device(c.environment);
        EXPECT_EQ(static_cast<int>(device.Language()), c.expected) << device.LocaleName();
    }
}

// The start language: a stored pick with a table wins, then the device's language with a table, then
// English; the texts of the chosen language show, and choosing stores nothing.
TEST_F(LocalizationTest, StartLanguageFallsBackFromStoredToDeviceToEnglish) {
    const struct {
        // No value means the key is absent from the settings, unlike a stored number without a
        // table, such as 99.
        std::optional<int> stored;
        const char* deviceLocale;
        int expected;
    } cases[] = {
        {std::nullopt, "fr_FR.UTF-8", kFrench}, {std::nullopt, "de_DE.UTF-8", kEnglish},
        {std::nullopt, "", kEnglish},           {kPortuguese, "fr_FR.UTF-8", kPortuguese},
        {99, "fr_FR.UTF-8", kFrench},  // a pick whose table a later version dropped
        {kGerman, "de_DE.UTF-8", kEnglish},
    };
    Tables({{kEnglish, R"({"Hello": "Hello"})"},
            {kFrench, R"({"Hello": "Bonjour"})"},
            {kPortuguese, R"({"Hello": "Olá"})"}});
    const std::map<int, std::string> hello = {
        {kEnglish, "Hello"}, {kFrench, "Bonjour"}, {kPortuguese, "Olá"}};
    for (const auto& c : cases) {
        // Keeps the cases independent of their order: a pick left by an earlier one would beat the
        // device in a case that stores none.
        settings->DeleteAll();
        if (c.stored) settings->SetInt(GameConstants::LANGUAGE_CODE, *c.stored);
        SetDevice({{"LANG", c.deviceLocale}});
        LocalizationManager& manager = MakeManager({kEnglish, kFrench, kPortuguese});
        const std::string why =
            "stored " + (c.stored ? std::to_string(*c.stored) : "none") + ", device " + c.deviceLocale;
        EXPECT_EQ(manager.Language(), c.expected) << why;
        EXPECT_EQ(manager.GetTextByKey("Hello"), hello.at(c.expected)) << why;
        // Falling back must not touch the settings: with 99 stored the manager runs in French, yet
        // 99 is still there afterwards.
        EXPECT_EQ(settings->HasKey(GameConstants::LANGUAGE_CODE), c.stored.has_value()) << why;
        if (c.stored) {
            EXPECT_EQ(settings->GetInt(GameConstants::LANGUAGE_CODE), *c.stored) << why;
        }
        engine.DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(LocalizationTest, TextsAreEmptyUntilTheFirstTableArrives) {
    Tables({{kEnglish, R"({"Hello": "Hello"})"}});
    // With zero frames the manager is awake but no step has run, so its table has not arrived yet.
    LocalizationManager& manager = MakeManager({kEnglish}, 0);
    EXPECT_EQ(manager.GetTextByKey("Hello"), "");
    Frames(2);
    EXPECT_EQ(manager.GetTextByKey("Hello"), "Hello");
    EXPECT_EQ(manager.GetTextByKey("Missing"), "");
    EXPECT_EQ(manager.GetTextByKey(""), "");
}

TEST_F(LocalizationTest, APickIsStoredAndWinsOverTheDeviceFromThenOn) {
    Tables({{kEnglish, R"({"Hello": "Hello"})"}, {kFrench, R"({"Hello": "Bonjour"})"}});
    SetDevice({{"LANG", "fr_FR.UTF-8"}});
    LocalizationManager& manager = MakeManager({kEnglish, kFrench});
    ASSERT_EQ(manager.Language(), kFrench);
    EXPECT_EQ(NumberStyle::Language(), kFrench);
    manager.ChangeLanguage(kEnglish);
    EXPECT_EQ(settings->GetInt(GameConstants::LANGUAGE_CODE), kEnglish);
    EXPECT_EQ(NumberStyle::Language(), kFrench);  // numbers change with the texts, once the table is in
    Frames(3);
    EXPECT_EQ(manager.GetTextByKey("Hello"), "Hello");
    EXPECT_EQ(NumberStyle::Language(), kEnglish);

    // The second manager stands for the next start of the game. The device still says French, so
    // English can come only from the stored pick.
    engine.DestroyImmediate(&manager.gameObject());
    LocalizationManager& next = MakeManager({kEnglish, kFrench});
    EXPECT_EQ(next.Language(), kEnglish);
}

TEST_F(LocalizationTest, APickWithoutATableIsRefused) {
    Tables({{kEnglish, R"({"Hello": "Hello"})"}});
    LocalizationManager& manager = MakeManager({kEnglish});
    manager.ChangeLanguage(kGerman);
    Frames(3);
    EXPECT_EQ(manager.Language(), kEnglish);
    EXPECT_FALSE(settings->HasKey(GameConstants::LANGUAGE_CODE));
    EXPECT_EQ(manager.GetTextByKey("Hello"), "Hello");
    EXPECT_TRUE(Logged("has no text table"));
}

// A table that cannot be read leaves the language's texts as they were, whatever is wrong with it.
TEST_F(LocalizationTest, ABrokenTableKeepsTheTextsShown) {
    // In turn: a repeated key, an array at the top level, a value that is not a string, and JSON
    // cut off after its first brace.
    for (const char* broken :
         {R"({"Hello": "Salut", "Hello": "Bonjour"})", R"(["Hello"])", R"({"Hello": 3})", "{"}) {
        // The previous pass asked for French; with that pick still stored, the next manager would
        // start on the broken table instead of English.
        settings->DeleteAll();
        Tables({{kEnglish, R"({"Hello": "Hello"})"}, {kFrench, broken}});
        LocalizationManager& manager = MakeManager({kEnglish, kFrench});
        engine::Text& label = Label("Hello");
        ASSERT_EQ(label.text(), "Hello") << broken;
        // Makes the log check below depend on an error from this pass's switch, not on one left by
        // an earlier pass.
        errors.clear();
        manager.ChangeLanguage(kFrench);
        Frames(3);
        EXPECT_EQ(manager.GetTextByKey("Hello"), "Hello") << broken;
        EXPECT_EQ(label.text(), "Hello") << broken;
        EXPECT_EQ(NumberStyle::Language(), kEnglish) << broken;
        EXPECT_TRUE(Logged("did not load")) << broken;
        engine.DestroyImmediate(&manager.gameObject());
        engine.DestroyImmediate(&label.gameObject());
    }
}

// A stored (or device) language whose table cannot be read must not leave every label empty.
TEST_F(LocalizationTest, AnUnreadableFirstTableFallsBackToTheDeviceLanguageThenEnglish) {
    // French is stored in both cases and its JSON stops after the colon. The first device offers
    // Portuguese as the next choice; the second names French again, the table that just failed, so
    // English is left.
    const struct {
        const char* deviceLocale;
        int expected;
        const char* hello;
    } cases[] = {{"pt_BR.UTF-8", kPortuguese, "Olá"}, {"fr_FR.UTF-8", kEnglish, "Hello"}};
    Tables({{kEnglish, R"({"Hello": "Hello"})"},
            {kFrench, R"({"Hello": )"},
            {kPortuguese, R"({"Hello": "Olá"})"}});
    for (const auto& c : cases) {
        settings->SetInt(GameConstants::LANGUAGE_CODE, kFrench);
        SetDevice({{"LANG", c.deviceLocale}});
        // Six frames instead of three, because another table has to load after the first one
        // fails.
        LocalizationManager& manager = MakeManager({kEnglish, kFrench, kPortuguese}, 6);
        EXPECT_EQ(manager.Language(), c.expected) << c.deviceLocale;
        EXPECT_EQ(manager.GetTextByKey("Hello"), c.hello) << c.deviceLocale;
        EXPECT_EQ(settings->GetInt(GameConstants::LANGUAGE_CODE), kFrench) << "the pick stays stored";
        engine.DestroyImmediate(&manager.gameObject());
    }
}

// The adjustments GetTextByKey makes, with the table's JSON escapes decoded as JSON decodes them.
TEST_F(LocalizationTest, FetchedTextsAreAdjustedForTheLabels) {
    // Six or eight hex digits after color= gain a #, inside the quotes if there are any; beef has
    // four and red is a name, so both stay. A line break gets a space before it. The json column
    // uses raw literals, so its backslashes reach the table as written.
    const struct {
        const char* json;  // the value as written in the table
        const char* shown;
    } cases[] = {
        {R"(<color=E8553D>Hot</color>)", "<color=#E8553D>Hot</color>"},
        {R"(<color=#E8553D>Hot</color>)", "<color=#E8553D>Hot</color>"},
        {R"(<color=red>Hot</color> <color=F2B632CC>gold</color>)",
         "<color=red>Hot</color> <color=#F2B632CC>gold</color>"},
        {R"(<color=\"5BBF8A\">mint</color>)", "<color=\"#5BBF8A\">mint</color>"},
        {R"(<color=beef>x</color>)", "<color=beef>x</color>"},
        {R"(One\nTwo)", "One \nTwo"},
        {R"(Say \"cheese\"!)", "Say \"cheese\"!"},
        {R"(Back\\slash)", "Back\\slash"},
    };
    std::string table = "{";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The value is pasted in unescaped because it is already JSON. The parentheses are needed,
        // since + binds tighter than ?: does.
        table += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": \"" + cases[i].json + "\"";
    }
    Tables({{kEnglish, table + "}"}});
    LocalizationManager& manager = MakeManager({kEnglish});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(manager.GetTextByKey("k" + std::to_string(i)), cases[i].shown) << cases[i].json;
    }
}

TEST(LocalizationSubjectTest, NotifiesInOrderTwiceForATwiceAddedOneAndTheOnesAddedMeanwhile) {
    struct Probe : ILocalizationObserver {
        std::vector<int>* calls;
        int id;
        LocalizationSubject* subject;
        Probe* toAdd;
        Probe(std::vector<int>* c, int i, LocalizationSubject* s, Probe* a)
            : calls(c), id(i), subject(s), toAdd(a) {}
        void OnNotify() override {
            calls->push_back(id);
            // Clears toAdd before the call, so late is registered once; otherwise the second round
            // would add it again and end in 3, 3. The list grows here while Notify is still
            // running.
            if (toAdd) subject->AddObserver(std::exchange(toAdd, nullptr));
        }
    };
    std::vector<int> calls;
    LocalizationSubject subject;
    Probe late(&calls, 3, &subject, nullptr);
    Probe second(&calls, 2, &subject, nullptr);
    Probe first(&calls, 1, &subject, &late);
    subject.AddObserver(&first);
    subject.AddObserver(&second);
    subject.AddObserver(&second);
    subject.Notify();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
    // Removes one of the two registrations, so 2 is still called once in the next round.
    subject.RemoveObserver(&second);
    calls.clear();
    subject.Notify();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace Brisolo::LocalizationSystem::testing
