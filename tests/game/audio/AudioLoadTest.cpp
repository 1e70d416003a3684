/*
 * Tests how the audio manager loads sound groups into its tables, from group label to finished
 * clips. A restaurant load fills the current table and a general load fills a separate one; both
 * run as routines that the harness steps to their end. Expected ids are read from the built group
 * indexes, so the tests follow the assets instead of repeating their contents. Other cases make
 * the asset catalog fail chosen files, and the last test feeds index data straight to its parser.
 */
#include <fstream>
#include <memory>

#include "engine/storage/AtomicFile.h"
#include "tests/game/audio/AudioTestWorld.h"

namespace Brisolo::audio_test {
namespace {

using Managers::AudioManager;

// Text that contains "SoundGroup" in exactly this case is kept, wherever it stands. All other text
// gets a "k" in front and "SoundGroup" behind, so "soundgroup" becomes "ksoundgroupSoundGroup" and
// an empty id becomes "kSoundGroup".
TEST(SoundGroupLabelTest, RestaurantIdsBecomeLabelsAndLabelsStayAsTheyAre) {
    struct Case {
        const char* text;
        const char* label;
    };
    for (const Case& c :
         {Case{"CoffeeShop", "kCoffeeShopSoundGroup"}, Case{"BurgerShop", "kBurgerShopSoundGroup"},
          Case{"kGeneralSoundGroup", "kGeneralSoundGroup"},
          Case{"kJapaneseSoundGroup", "kJapaneseSoundGroup"}, Case{"MySoundGroupX", "MySoundGroupX"},
          Case{"soundgroup", "ksoundgroupSoundGroup"}, Case{"", "kSoundGroup"}}) {
        EXPECT_EQ(AudioManager::SoundGroupLabel(c.text), c.label) << c.text;
    }
}

// The ids of a built group index in the order its items first name them.
std::vector<std::string> IdsInFirstOrder(const std::string& label) {
    // The read is limited to 1 << 20 bytes, which is 1 MiB. If it fails, the error is reported
    // here and the list comes back empty.
    auto text = engine::ReadFileBounded(
        std::filesystem::path(BRISOLO_BUILT_ASSETS) / "sounds" / (label + ".json"), 1 << 20);
    EXPECT_TRUE(text) << text.Error();
    std::vector<std::string> ids;
    if (!text) return ids;
    const engine::Json index = engine::Json::parse(text.Value());
    for (const auto& item : index.at("items")) {
        const std::string id = item["id"].get<std::string>();
        // An id with several clips appears once per clip in the index but has one table entry.
        // Items A, B, A therefore give A, B.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// Repeated ids are kept here, so a table that held one id twice would not match the expected list.
std::vector<std::string> TableIds(const LoadedAudioTable& table) {
    std::vector<std::string> ids;
    for (const auto& entry : table.Entries()) ids.push_back(entry.id);
    return ids;
}

TEST_F(AudioWorld, ARestaurantLoadKeepsItemOrderAndReleasesThePreviousGroup) {
    ASSERT_TRUE(LoadRestaurant("CoffeeShop"));
    EXPECT_EQ(audio->CurrentAudioReferencesLabel(), "kCoffeeShopSoundGroup");
    // The reference is kept across both loads, so the second load has to show up in this same
    // table.
    const LoadedAudioTable& table = audio->CurrentLoadedAudios();
    EXPECT_EQ(TableIds(table), IdsInFirstOrder("kCoffeeShopSoundGroup"));
    ASSERT_NE(table.Find("kSFXCollectCoin"), nullptr);
    // Two index items share this id and end up as two clips of one entry.
    EXPECT_EQ(table.Find("kSFXCollectCoin")->clips.size(), 2u);
    EXPECT_TRUE(audio->GeneralLoadedAudios().Empty()) << "the restaurant load fills its own table only";
    // A weak pointer watches the clip without keeping it alive. It expires only when the last
    // owner has let go, so a leftover reference anywhere would show up below.
    std::weak_ptr<const engine::AudioClip> previous = table.Find("kSFXCutInsert")->clips.front()->Result();

    ASSERT_TRUE(LoadRestaurant("BurgerShop"));
    EXPECT_TRUE(previous.expired()) << "the replaced group's clips must be released";
    EXPECT_NE(table.Find("kBGMBurgerShop"), nullptr);
    EXPECT_EQ(table.Find("kBGMCoffeeShop"), nullptr);
    EXPECT_EQ(log.Count("AUDIOMANAGER - LOADING kBurgerShopSoundGroup AUDIOS"), 1);
    EXPECT_EQ(log.Count("AUDIOMANAGER - AUDIO LOADED SUCCESSFULLY"), 2);
}

TEST_F(AudioWorld, TheGeneralLoadMarksItselfAtOnceAndFadesThePoolIn) {
    audio->SetCurrentAudioReferencesLabel("CoffeeShop");
    engine::Routine routine = audio->LoadGeneralAudioReferences();
    // The state is taken before the routine is moved away, because the wait below still needs it.
    // Creating the routine runs none of it yet, which is why the loaded flag is still false.
    std::shared_ptr<engine::RoutineState> state = routine.State();
    EXPECT_FALSE(audio->GeneralAudioLoaded());
    audio->StartRoutine(std::move(routine));
    EXPECT_TRUE(audio->GeneralAudioLoaded()) << "set before anything has loaded";
    ASSERT_TRUE(harness.RunUntil([&] { return state->done; }));

    EXPECT_EQ(TableIds(audio->GeneralLoadedAudios()), IdsInFirstOrder("kGeneralSoundGroup"));
    EXPECT_TRUE(audio->CurrentLoadedAudios().Empty());
    // The message names the current restaurant label, although the table was filled from the
    // general group.
    EXPECT_EQ(log.Count("AUDIOMANAGER - GENERAL LOADING kCoffeeShopSoundGroup AUDIOS"), 1);
    EXPECT_EQ(log.Count("AUDIOMANAGER -GENERAL AUDIO LOADED SUCCESSFULLY"), 1);
    EXPECT_FALSE(music->IsPlaying()) << "no profile, so no first level won";

    // The volume is about 0.5 after 1 s and 1 after 2.1 s, which fits an even fade of roughly two
    // seconds.
    harness.RunFor(1.0);
    for (engine::AudioSource* source : pool->Sources()) EXPECT_NEAR(source->Volume(), 0.5f, 0.05f);
    harness.RunFor(1.1);
    for (engine::AudioSource* source : pool->Sources()) EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

// One failing clip: which load to run, the file that fails, the id that must then be absent, and
// the label expected afterwards.
struct FailedClipCase {
    const char* name;
    bool general;
    const char* file;
    const char* id;
    const char* labelAfter;
};

// GoogleTest finds this function by its argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const FailedClipCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedClipTest : public AudioWorld, public ::testing::WithParamInterface<FailedClipCase> {};

TEST_P(FailedClipTest, AClipThatFailsIsLoggedAndLeftOutWhileTheRestLoads) {
    const FailedClipCase& c = GetParam();
    // The failure is set up before the load starts, so the clip is never loaded successfully
    // first.
    Engine().Service<engine::AssetCatalog>()->FailLoadsOf(c.file);
    audio->SetCurrentAudioReferencesLabel("CoffeeShop");
    ASSERT_TRUE(c.general ? LoadGeneral() : RunToEnd(audio->LoadAudioReferences()));

    const LoadedAudioTable& table = c.general ? audio->GeneralLoadedAudios() : audio->CurrentLoadedAudios();
    std::vector<std::string> expected =
        IdsInFirstOrder(c.general ? "kGeneralSoundGroup" : "kCoffeeShopSoundGroup");
    // The failed id is taken out of the expected list and nothing else changes, so the other
    // entries must be present and still in index order.
    std::erase(expected, std::string(c.id));
    EXPECT_EQ(TableIds(table), expected);
    EXPECT_EQ(log.CountErrors(std::string("AUDIOMANAGER - AUDIO NOT FOUND: ") + c.id), 1);
    EXPECT_EQ(audio->CurrentAudioReferencesLabel(), c.labelAfter);
}

// The two cases differ in what a failure does to the label: a restaurant load clears it, a general
// load keeps it. The case names become part of the test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
    Groups, FailedClipTest,
    ::testing::Values(FailedClipCase{"RestaurantClipClearsTheLabel", false,
                                     "kCoffeeShopSoundGroup/kSFXCutInsert.wav", "kSFXCutInsert", ""},
                      FailedClipCase{"GeneralClipKeepsTheLabel", true, "kGeneralSoundGroup/kSFXButtonIn.wav",
                                     "kSFXButtonIn", "kCoffeeShopSoundGroup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioWorld, ALoadThatFindsNoGroupEndsWithAnEmptyTable) {
    struct Case {
        const char* label;
        const char* failingIndex;  // null: the group simply is not known
        const char* logged;
    };
    for (const Case& c :
         {Case{"Nowhere", nullptr, "no sound group labelled \"kNowhereSoundGroup\""},
          Case{"Japanese", "kJapaneseSoundGroup", "sound group \"kJapaneseSoundGroup\" could not be read"}}) {
        // Here the group is known but its index fails to load, which logs a different error from
        // an unknown label.
        if (c.failingIndex) Engine().Service<engine::AssetCatalog>()->FailLoadsOf(c.failingIndex);
        // The table is filled first, so finding it empty later shows that the failed load cleared
        // the old entries.
        ASSERT_TRUE(LoadRestaurant("CoffeeShop"));
        ASSERT_FALSE(audio->CurrentLoadedAudios().Empty());
        ASSERT_TRUE(LoadRestaurant(c.label)) << c.label;
        EXPECT_TRUE(audio->CurrentLoadedAudios().Empty()) << c.label;
        EXPECT_EQ(log.CountErrors(c.logged), 1) << c.label;
    }
    // A label cleared by a failed clip finds no group at the next load either.
    audio->SetCurrentAudioReferencesLabel("CoffeeShop");
    Engine().Service<engine::AssetCatalog>()->FailLoadsOf("kCoffeeShopSoundGroup/kSFXCutInsert.wav");
    ASSERT_TRUE(RunToEnd(audio->LoadAudioReferences()));
    ASSERT_EQ(audio->CurrentAudioReferencesLabel(), "");
    // The label is not set again, so this load starts from the empty one. The table still held the
    // clips that had loaded, and it has to lose them.
    ASSERT_TRUE(RunToEnd(audio->LoadAudioReferences()));
    EXPECT_TRUE(audio->CurrentLoadedAudios().Empty());
}

TEST(AudioDataTest, ReadsABuiltIndexAndRefusesDamagedOnes) {
    // The folder is only joined to the file names, giving paths such as
    // /groups/kXSoundGroup/kSFXA_2.wav. Items that share an id stay separate at this stage.
    const std::filesystem::path folder = "/groups";
    const auto good = AudioData::FromIndex(engine::Json::parse(R"({"group": "kXSoundGroup", "items": [
        {"id": "kSFXA", "file": "kXSoundGroup/kSFXA.wav", "length": 0.2, "loop": false},
        {"id": "kSFXA", "file": "kXSoundGroup/kSFXA_2.wav", "length": 0.2, "loop": false}]})"),
                                           folder);
    ASSERT_TRUE(good) << good.Error();
    EXPECT_EQ(good.Value().name, "kXSoundGroup");
    ASSERT_EQ(good.Value().audioItems.size(), 2u);
    EXPECT_EQ(good.Value().audioItems[1].audioID, "kSFXA");
    EXPECT_EQ(good.Value().audioItems[1].audioReference.path, folder / "kXSoundGroup/kSFXA_2.wav");
    EXPECT_EQ(good.Value().audioItems[1].audioReference.type, "audio");

    // The first four break the outer shape: no object, no group, an empty group name, items that
    // are not a list. The next three break an item: not an object, no id, no file. The last three
    // name files outside the folder; "g/../../a.wav" comes down to "../a.wav", so looking at the
    // start of the path is not enough. An absolute path would replace the folder when joined to
    // it.
    for (const char* damaged :
         {R"([])", R"({"items": []})", R"({"group": "", "items": []})", R"({"group": "g", "items": {}})",
          R"({"group": "g", "items": [3]})", R"({"group": "g", "items": [{"file": "a.wav"}]})",
          R"({"group": "g", "items": [{"id": "a"}]})",
          R"({"group": "g", "items": [{"id": "a", "file": "/etc/a.wav"}]})",
          R"({"group": "g", "items": [{"id": "a", "file": "../a.wav"}]})",
          R"({"group": "g", "items": [{"id": "a", "file": "g/../../a.wav"}]})"}) {
        EXPECT_FALSE(AudioData::FromIndex(engine::Json::parse(damaged), folder)) << damaged;
    }
}

}  // namespace
}  // namespace Brisolo::audio_test
