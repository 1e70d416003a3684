// Kitchens built from layout files: coordinates, the keyword table, the path rule, the fallbacks for
// bad stations, and the shipped layouts.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/RestaurantDataLoader.h"
#include "game/gameplay/layout/MapExporter.h"
#include "game/gameplay/layout/StationKeywords.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using Brisolo::Models::RestaurantData;
using Brisolo::Models::StationsModel;

// The error and warning lines written while it lives.
class LogCapture {
public:
    // The listener holds a pointer to this object and sees only lines logged from now on, so a
    // test creates the capture before the build it checks.
    LogCapture()
        : id_(engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
              if (level == engine::LogLevel::Error) errors.emplace_back(line);
              if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
          })) {}
    // Without this, a later log line would be written into lists that no longer exist.
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    // Takes part of a line, so a test names only the text that matters, and the count lets it
    // demand exactly one report.
    int Errors(std::string_view part) const { return Count(errors, part); }
    int Warnings(std::string_view part) const { return Count(warnings, part); }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    static int Count(const std::vector<std::string>& lines, std::string_view part) {
        int count = 0;
        // A line adds 1 however often it holds the part.
        for (const std::string& line : lines) count += line.find(part) != std::string::npos;
        return count;
    }
    // Declared after the two lists, so that they already exist when the initializer registers the
    // listener that fills them.
    std::uint64_t id_;
};

// Layout entries refer to a station by its type; the keyword is what selects the behaviour.
StationsModel Station(const std::string& type, const std::string& keyword) {
    StationsModel station;
    station.objectType = type;
    station.behavior = keyword;
    return station;
}

std::shared_ptr<RestaurantData> TestContent() {
    auto content = std::make_shared<RestaurantData>();
    content->restaurantStationsSpritesAddress = "atlases/stations_coffee_shop";
    content->restaurantDecorationSpriteAddress = "atlases/coffeeshop_decorations";
    // The type "odd" is listed but its keyword is not in the table, which is a different failure
    // from a type the content does not list at all.
    content->stations = {Station("oven", "overProcessable"), Station("chair", "customerChair"),
                         Station("odd", "noSuchKeyword")};
    return content;
}

class MapExporterTest : public ::testing::Test {
protected:
    // Writes the layout as restaurant "Test" and builds it; answers the exporter's object.
    engine::SceneObject& Export(const engine::Json& layout,
                                std::shared_ptr<RestaurantData> content = TestContent()) {
        const fs::path folder = harness.DataDir() / "layouts";
        fs::create_directories(folder / "TestConfigs");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the exporter reads it. Its place follows the path rule: the folder, the id
        // followed by "Configs", then the fixed file name.
        std::ofstream(folder / "TestConfigs" / "RestaurantLayoutConfig.json") << layout.dump();
        engine::Engine& engine = harness.Engine();
        // The exporter's fields can be set only once the component exists, so the kitchen is
        // created inside a wake batch and handed to it when the last field is in place.
        engine::Engine::WakeBatch batch(engine);
        engine::SceneObject& kitchen = engine.CreateObject("Kitchen");
        nodes = &engine.CreateObject("Nodes", &kitchen);
        points = &engine.CreateObject("Points", &kitchen);
        exporter = kitchen.AddComponent<MapExporter::MapExporter>();
        exporter->restaurantId = "Test";
        exporter->layoutFolder = folder.string() + "/";
        exporter->Nodes = nodes;
        exporter->points = points;
        exporter->data = std::move(content);
        // Comes after the last field is set; an exporter woken earlier could build without its id,
        // folder or content.
        batch.AddRoot(kitchen);
        return kitchen;
    }

    test_support::Harness harness;
    // These three are null until Export runs, and another Export in the same test points them at
    // the new kitchen. The engine's objects own what they point to.
    engine::SceneObject* nodes = nullptr;
    engine::SceneObject* points = nullptr;
    MapExporter::MapExporter* exporter = nullptr;
};

// Positions are in layout units, 25 to one scene unit, so 50 and 100 mean 2 and 4. The stations
// are optional; the two graphics lists start empty and a test fills them as needed.
engine::Json Group(const std::string& id, float x, float y, engine::Json stations = engine::Json::array()) {
    return {{"id", id},
            {"position", {{"x", x}, {"y", y}}},
            {"baseObjects", engine::Json::array()},
            {"multiObjectGraphics", engine::Json::array()},
            {"interactibleObjects", std::move(stations)}};
}

// Starts with no linked objects and a sprite that can be found, so a test reaches the link or
// missing sprite paths only by asking for them.
engine::Json StationEntry(const std::string& id, const std::string& type, float x, float y,
                          const std::string& sprite = "oven_0") {
    return {{"id", id},
            {"interactibleObjectsType", type},
            {"graphVertexes", {"P1"}},
            {"position", {{"x", x}, {"y", y}}},
            {"sprite", sprite},
            {"linkedObjectsId", engine::Json::array()}};
}

// The positions are converted floats, so they are compared within a tolerance.
void ExpectAt(engine::Vec2 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-5);
    EXPECT_NEAR(actual.y, y, 1e-5);
}

TEST_F(MapExporterTest, GroupsKeepTheSignOfYAndEverythingElseFlipsIt) {
    engine::Json group = Group("Room", 50, 100, {StationEntry("Oven1", "oven", 50, 100)});
    group["baseObjects"] = {{{"id", "wall"}, {"position", {{"x", 75}, {"y", 50}}}}};
    Export({{"objects", {group}}});

    engine::SceneObject* room = nodes->FindChild("Room");
    ASSERT_NE(room, nullptr);
    // 50 / 25 = 2 and 100 / 25 = 4, with y still positive. The wall's 75 and 50 become 3 and -2,
    // measured inside the group.
    ExpectAt({room->transform.localPosition.x, room->transform.localPosition.y}, 2, 4);
    ASSERT_NE(room->FindChild("wall"), nullptr);
    ExpectAt({room->FindChild("wall")->transform.localPosition.x,
              room->FindChild("wall")->transform.localPosition.y},
             3, -2);
    engine::SceneObject* oven = room->FindChild("Oven1");
    ASSERT_NE(oven, nullptr);
    // If the group's own offset of 2, 4 were added, the oven would stand at 4, 0.
    ExpectAt(oven->WorldPosition(), 2, -4);  // the scene position, whatever its parent
}

TEST_F(MapExporterTest, PointCoordinatesAreReadByTheirKeys) {
    // x then y, y then x, and split over two elements with two connections: all at (3, -2).
    Export({{"navigation",
             {{"A", {{{"x", 75}, {"y", 50}}}},
              {"B", {{{"y", 50}, {"x", 75}}}},
              {"C", {{{"y", "50"}}, {{"P2", 0}, {"x", 75}, {"P3", 0}}}}}}});
    // Checked before the loop, which would pass on an empty list. Point C also gives its y as the
    // text "50", which has to be read as a number.
    ASSERT_EQ(points->Children().size(), 3u);
    for (const auto& point : points->Children())
        ExpectAt({point->transform.localPosition.x, point->transform.localPosition.y}, 3, -2);
}

TEST_F(MapExporterTest, ABadPointIsLoggedAndLeftOut) {
    LogCapture log;
    // A has text where a number belongs, B holds bare numbers and not objects, and C has an x but
    // no y.
    Export({{"navigation", {{"A", {{{"x", "three"}}}}, {"B", {1, 2}}, {"C", {{{"x", 25}}}}}}});
    // Only C is built, so a missing y does not make a point bad.
    EXPECT_EQ(points->Children().size(), 1u);
    EXPECT_EQ(log.Errors("navigation point \"A\" has a \"x\" that is not a number"), 1);
    // B has two bad elements but is reported once.
    EXPECT_EQ(log.Errors("navigation point \"B\" holds an element that is not an object"), 1);
}

TEST_F(MapExporterTest, KeysAreBuiltInFileOrder) {
    // The points come first here, so a station can be attached to one of them by name.
    engine::Json station = StationEntry("Oven1", "oven", 50, 100);
    // Names a navigation point, so the station should hang under the point and not under its group
    // or the root.
    station["linkedObjectsId"] = {"Hook"};
    Export({{"navigation", {{"Hook", {{{"x", 25}, {"y", 25}}}}}},
            {"objects", {Group("Room", 0, 0, {station})}}});
    engine::SceneObject* hook = points->Children().front().get();
    ASSERT_NE(hook->FindChild("Oven1"), nullptr);
    // Hook stands at 1, -1. Were the station's position taken as local to it, the oven would end
    // up at 3, -5; attaching must keep the scene position of its own entry.
    ExpectAt(hook->FindChild("Oven1")->WorldPosition(), 2, -4);
}

TEST_F(MapExporterTest, AStationLinkedToNothingStaysAtTheSceneRoot) {
    engine::Json station = StationEntry("Oven1", "oven", 50, 100);
    // No object has this name. The station must still be built, and it is searched through the
    // whole engine below because it is in no group.
    station["linkedObjectsId"] = {"Nowhere"};
    Export({{"objects", {Group("Room", 0, 0, {station})}}});
    engine::SceneObject* oven = harness.Engine().Find("Oven1");
    ASSERT_NE(oven, nullptr);
    EXPECT_EQ(oven->Parent(), nullptr);
    ExpectAt(oven->WorldPosition(), 2, -4);
}

TEST_F(MapExporterTest, AGroupGetsOneSpriteChildPerGraphic) {
    engine::Json group = Group("Room", 0, 0);
    // The floor's y of 40 flips to -1.6, below the wall at 0, which is why it must get the higher
    // sorting order.
    group["baseObjects"] = {{{"id", "wall"}, {"position", {{"x", 0}, {"y", 0}}}},
                            {{"id", "floor"}, {"position", {{"x", 0}, {"y", 40}}}}};
    group["multiObjectGraphics"] = {{{"id", "door"}, {"position", {{"x", 10}, {"y", 0}}}}};
    LogCapture log;
    Export({{"objects", {group}}});
    const engine::SceneObject* room = nodes->FindChild("Room");
    // Two base objects and one multi-object graphic give 2 + 1 children, so both lists end up
    // under the same group.
    ASSERT_EQ(room->Children().size(), 3u);
    for (const auto& child : room->Children())
        EXPECT_NE(child->GetComponent<engine::SpriteRenderer>(), nullptr);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    // Lower on screen draws in front.
    EXPECT_GT(room->FindChild("floor")->GetComponent<engine::SpriteRenderer>()->sortingOrder,
              room->FindChild("wall")->GetComponent<engine::SpriteRenderer>()->sortingOrder);
}

TEST_F(MapExporterTest, AnUnknownStationTypeIsKeptWithoutABehaviour) {
    LogCapture log;
    Export({{"objects",
             {Group("Room", 0, 0,
                    {StationEntry("Mystery", "nope", 0, 0), StationEntry("Odd", "odd", 50, 0)})}}});
    // Mystery fails because its type is not in the content, Odd because its keyword is not in the
    // table. Both must still have their picture and their collider.
    for (const char* name : {"Mystery", "Odd"}) {
        engine::SceneObject* station = harness.Engine().Find(name);
        ASSERT_NE(station, nullptr) << name;
        EXPECT_NE(station->GetComponent<engine::SpriteRenderer>(), nullptr);
        EXPECT_NE(station->GetComponent<engine::BoxCollider2D>(), nullptr);
        EXPECT_TRUE(station->Children().empty());
    }
    EXPECT_EQ(
        log.Errors("TestConfigs/RestaurantLayoutConfig.json: station \"Mystery\" names the unknown station "
                   "type \"nope\""),
        1);
    EXPECT_EQ(log.Errors("station \"Odd\" of type \"odd\" has the unknown keyword \"noSuchKeyword\""), 1);
}

TEST_F(MapExporterTest, AMissingSpriteIsKeptWithoutABehaviour) {
    LogCapture log;
    // The type is known here and only the sprite name is wrong, so the sprite alone decides the
    // outcome.
    Export({{"objects", {Group("Room", 0, 0, {StationEntry("Oven1", "oven", 0, 0, "no_such_sprite")})}}});
    ASSERT_NE(harness.Engine().Find("Oven1"), nullptr);
    // One bad sprite gives two errors: this one names the cause, the next one what became of the
    // station.
    EXPECT_EQ(log.Errors("TestConfigs/RestaurantLayoutConfig.json: \"Oven1\" names a missing sprite"), 1);
    EXPECT_EQ(log.Errors("station \"Oven1\" is kept without a behaviour (missing sprite)"), 1);
    EXPECT_EQ(log.Warnings("Oven1"), 0);  // no behaviour was even looked for
}

TEST_F(MapExporterTest, OrderIndexesStartAtOneAndLessIsLoggedAndCountsAsOne) {
    struct Row {
        const char* id;
        int inFile;
        int built;
    };
    // Each row gives the index written in the file and the one the built station must have: 0 and
    // -2 become 1, while 1 and 3 stay.
    const std::vector<Row> rows = {{"Zero", 0, 1}, {"Negative", -2, 1}, {"First", 1, 1}, {"Third", 3, 3}};
    engine::Json stations = engine::Json::array();
    for (const Row& row : rows) {
        engine::Json entry = StationEntry(row.id, "oven", 0, 0);
        // StationEntry writes no order index, so it is added to each entry here.
        entry["orderIndex"] = row.inFile;
        stations.push_back(entry);
    }
    LogCapture log;
    Export({{"objects", {Group("Room", 0, 0, stations)}}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const engine::SceneObject* station = harness.Engine().Find(row.id);
        ASSERT_NE(station, nullptr);
        const auto* interactable = station->GetComponent<Brisolo::Gameplay::InteractableObject>();
        ASSERT_NE(interactable, nullptr);
        EXPECT_EQ(interactable->orderIndex, row.built);
        // The bool is the expected count: one error for 0 and -2, none for 1 and 3.
        EXPECT_EQ(log.Errors(std::string("station \"") + row.id + "\" has order index"), row.inFile < 1);
    }
}

TEST_F(MapExporterTest, TheColliderTakesTheSpriteSize) {
    Export({{"objects", {Group("Room", 0, 0, {StationEntry("Oven1", "oven", 0, 0)})}}});
    const auto* collider = harness.Engine().Find("Oven1")->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    // 188 pixels at 100 pixels to a unit make 1.88.
    EXPECT_NEAR(collider->size.x, 1.88f, 1e-4);  // oven_0 is 188 x 188 pixels
    EXPECT_NEAR(collider->size.y, 1.88f, 1e-4);
}

TEST_F(MapExporterTest, RestaurantIdsThatLeaveTheLayoutFolderAreRefused) {
    // An empty layout is enough to get an exporter with all its fields set; the ids are then tried
    // on that one object.
    Export({{"objects", engine::Json::array()}});
    // The ids cover steps upward, both kinds of slash and a colon, and also the empty id, which
    // has no separator but is no name either.
    for (const char* id : {"../CoffeeShop", "a/b", "a\\b", "..", "", "C:x"}) {
        // A new capture for each id, so an error logged for an earlier id cannot satisfy the check
        // for this one.
        LogCapture log;
        exporter->restaurantId = id;
        EXPECT_FALSE(exporter->LayoutFile()) << id;
        EXPECT_FALSE(exporter->ExportScene()) << id;
        // Both calls above may log the refusal, so at least one line is asked for and not exactly
        // one.
        EXPECT_GE(log.Errors("is not a plain name"), 1) << id;
    }
    exporter->restaurantId = "CoffeeShop";
    // An empty folder selects the default one. Only the end of the path is compared, since what
    // comes before "layouts" depends on where the assets are.
    exporter->layoutFolder = "";
    const auto file = exporter->LayoutFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->ends_with("layouts/CoffeeShopConfigs/RestaurantLayoutConfig.json")) << *file;
}

TEST_F(MapExporterTest, AMissingOrMalformedFileIsLogged) {
    Export({{"objects", engine::Json::array()}});
    LogCapture log;
    // A plain name, so it passes the id check and fails only when the file is read.
    exporter->restaurantId = "Absent";
    EXPECT_FALSE(exporter->ExportScene());
    EXPECT_EQ(log.Errors("AbsentConfigs/RestaurantLayoutConfig.json cannot be read"), 1);
}

// One expected entry of the keyword table: the behaviour's type name, then which children the
// station gets besides it.
struct KeywordRow {
    const char* keyword;
    const char* behaviour;
    bool timer;
    bool plate;
    MapExporter::StationExtra extra;
};

TEST(StationKeywords, EveryKeywordNamesItsBehaviourAndChildren) {
    using MapExporter::StationExtra;
    // The table is written out here so that a changed entry shows up as a difference. Keywords
    // that share a behaviour can still differ in their children: "changeItem" has a timer and
    // "changeItemProcessable" has none.
    const KeywordRow rows[] = {
        {"overProcessable", "OverProcessableBehaviour", true, true, StationExtra::None},
        {"processable", "ProcessableBehaviour", true, true, StationExtra::None},
        {"instantProcessable", "InstantProcessableBehavior", true, false, StationExtra::None},
        {"instantSwapProcessable", "InstantProcessableBehavior", false, false, StationExtra::None},
        {"instantSwap", "InstantProcessableBehavior", false, false, StationExtra::None},
        {"genie", "MixerBehaviour", true, false, StationExtra::None},
        {"mixer", "MixerBehaviour", true, false, StationExtra::None},
        {"ingredientStorage", "IngredientStorageBehaviour", false, true, StationExtra::IngredientSprite},
        {"itemStorageSingle", "ItemStorageBehaviour", false, false, StationExtra::None},
        {"itemStorageSequence", "ItemStorageBehaviour", false, false, StationExtra::None},
        {"cat", "TapToProduceBehaviour", true, false, StationExtra::None},
        {"tapToProduce", "TapToProduceBehaviour", true, true, StationExtra::None},
        {"changeItemProcessable", "ChangeItemProcessableBehaviour", false, false, StationExtra::None},
        {"changeItem", "ChangeItemProcessableBehaviour", true, false, StationExtra::None},
        {"multiStep", "MultiStepBehaviour", true, false, StationExtra::None},
        {"trash", "TrashBehaviour", false, false, StationExtra::None},
        {"customerChair", "CustomerChairBehaviour", false, false, StationExtra::ChairParts},
        {"dispenser", "DispenseBehaviour", true, false, StationExtra::None},
        {"warmingStation", "WarmingStationBehaviour", false, true, StationExtra::None},
    };
    for (const KeywordRow& row : rows) {
        const auto entry = MapExporter::FindStationKeyword(row.keyword);
        // The entry is dereferenced right below, so a keyword that is not found ends the test
        // here.
        ASSERT_TRUE(entry) << row.keyword;
        EXPECT_EQ(entry->behaviour, row.behaviour) << row.keyword;
        EXPECT_EQ(entry->timer, row.timer) << row.keyword;
        EXPECT_EQ(entry->plate, row.plate) << row.keyword;
        EXPECT_EQ(entry->extra, row.extra) << row.keyword;
    }
    EXPECT_FALSE(MapExporter::FindStationKeyword("Processable"));  // case counts
    EXPECT_FALSE(MapExporter::FindStationKeyword(""));
}

// Reports failures with EXPECT, because ASSERT works only in functions that return void. It
// returns null when the record does not load, so a caller that reads the content has to check it
// first.
std::shared_ptr<RestaurantData> ShippedContent(const std::string& id) {
    std::ifstream file(fs::path(BRISOLO_SOURCE_ASSETS) / "content" / (id + ".json"));
    // The extra parentheses keep this line from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto json = engine::ParseJson(text);
    EXPECT_TRUE(json) << id;
    auto record = Brisolo::Models::LoadRestaurantData(json ? json.Value() : engine::Json(), id);
    EXPECT_TRUE(record) << id;
    return record ? record.Value() : nullptr;
}

// The station and waypoint components come with the station framework; a build without them logs
// their absence for every station and point, and nothing else may be wrong.
bool MissingFrameworkType(const std::string& error) {
    // Both conditions are needed: once a type is registered, the same message about it counts as a
    // real error.
    for (const char* type : {"InteractableObject", "NavigationNode"})
        if (!engine::ComponentRegistry::Instance().Find(type) &&
            error.find(std::string("cannot get a ") + type + ": no such component type") != std::string::npos)
            return true;
    return false;
}

TEST_F(MapExporterTest, EveryShippedLayoutLoadsWithoutAnError) {
    for (const char* id : {"CoffeeShop", "BurgerShop", "Japanese"}) {
        auto content = ShippedContent(id);
        ASSERT_TRUE(content);
        // Builds an empty kitchen first, only to get an exporter that holds the shipped content.
        // The content is copied in because it is read again below.
        engine::SceneObject& kitchen = Export({{"objects", engine::Json::array()}}, content);
        // Starts after the empty build, so the lines checked come from the shipped layout alone.
        LogCapture log;
        exporter->restaurantId = id;
        exporter->layoutFolder = "";
        ASSERT_TRUE(exporter->ExportScene()) << id;
        for (const std::string& error : log.errors)
            if (!MissingFrameworkType(error)) ADD_FAILURE() << id << ": " << error;
        // Every station of the content stands in the room, under its layout id.
        for (const StationsModel& station : content->stations) {
            // Chairs are numbered in the layout, so the first one stands for the type; the other
            // stations use their object type as their id.
            const std::string name =
                station.behavior == "customerChair" ? "customerChair1" : *station.objectType;
            EXPECT_NE(harness.Engine().Find(name), nullptr) << id << ": " << name;
        }
        // Removed at once, because the search by name covers the whole engine and would find this
        // restaurant's stations during the next pass.
        harness.Engine().DestroyImmediate(&kitchen);
    }
}

// A machine a storage stands in front of is half hidden and loses its taps to the storage: no two
// stations of a shipped kitchen share any of their tap area (chairs and the floor's trash aside).
TEST_F(MapExporterTest, NoShippedStationCoversAnother) {
    struct Box {
        std::string name;
        float left, right, bottom, top;
    };
    for (const char* id : {"CoffeeShop", "BurgerShop", "Japanese"}) {
        engine::SceneObject& kitchen = Export({{"objects", engine::Json::array()}}, ShippedContent(id));
        exporter->restaurantId = id;
        exporter->layoutFolder = "";
        ASSERT_TRUE(exporter->ExportScene()) << id;
        std::vector<Box> boxes;
        for (const auto* station :
             harness.Engine().FindObjectsOfType<Brisolo::Gameplay::InteractableObject>()) {
            const std::string& type = station->ObjectType();
            if (type == "customerChair" || type == "trash") continue;
            const auto* collider = station->gameObject().GetComponent<engine::BoxCollider2D>();
            ASSERT_NE(collider, nullptr) << id << ": " << station->gameObject().Name();
            // Starts inside out, left at 1e9 and right at -1e9, so the first corner sets all four
            // sides.
            Box box{station->gameObject().Name(), 1e9f, -1e9f, 1e9f, -1e9f};
            // World corners put stations under different parents into one common space.
            for (const engine::Vec2& corner : collider->WorldCorners()) {
                box.left = std::min(box.left, corner.x);
                box.right = std::max(box.right, corner.x);
                box.bottom = std::min(box.bottom, corner.y);
                box.top = std::max(box.top, corner.y);
            }
            boxes.push_back(box);
        }
        // Guards the comparison below, which would pass without checking anything if hardly any
        // station were found.
        EXPECT_GE(boxes.size(), 8u) << id;
        // The second index starts after the first, so no box meets itself and each pair is
        // compared once: 8 boxes give 28 pairs.
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const Box& one = boxes[a];
                const Box& other = boxes[b];
                // The comparisons are strict, so boxes that only touch, one ending where the other
                // begins, do not overlap.
                const bool overlap = one.left < other.right && other.left < one.right &&
                                     one.bottom < other.top && other.bottom < one.top;
                EXPECT_FALSE(overlap) << id << ": " << one.name << " and " << other.name;
            }
        harness.Engine().DestroyImmediate(&kitchen);
    }
}

// A locked storage fades with its stock, and no machine's timer hides under the level's top bar.
TEST_F(MapExporterTest, ShippedStockGoesWithItsStorageAndTimersStayUnderTheCeiling) {
    // The number beside each id is how many of its stations must own a Stock child.
    const struct {
        const char* id;
        int stocked;
    } cases[] = {{"CoffeeShop", 7}, {"BurgerShop", 7}, {"Japanese", 4}};
    for (const auto& c : cases) {
        engine::SceneObject& kitchen = Export({{"objects", engine::Json::array()}}, ShippedContent(c.id));
        engine::SceneObject& dial = harness.Engine().CreateObject("Dial", &kitchen);
        // With this offset kept, any station standing above 2.5 would have its dial over the
        // ceiling of 3.6, as 2.5 + 1.1 = 3.6.
        dial.transform.localPosition = {0, 1.1f, 0};
        // The stations' own dials are found below under this object's name.
        exporter->cronometer = &dial;
        exporter->timerCeiling = 3.6f;
        exporter->restaurantId = c.id;
        exporter->layoutFolder = "";
        ASSERT_TRUE(exporter->ExportScene()) << c.id;
        int stocked = 0, timers = 0;
        for (const auto* station :
             harness.Engine().FindObjectsOfType<Brisolo::Gameplay::InteractableObject>()) {
            const engine::SceneObject& object = station->gameObject();
            if (const engine::SceneObject* stock = object.FindChild("Stock")) {
                ++stocked;
                EXPECT_NE(stock->GetComponent<engine::SpriteRenderer>(), nullptr) << object.Name();
                // Only x is compared: the stock must stand in line with its storage but may sit
                // higher or lower.
                EXPECT_NEAR(stock->WorldPosition().x, object.WorldPosition().x, 0.01f) << object.Name();
            }
            if (const engine::SceneObject* timer = object.FindChild("Dial")) {
                ++timers;
                // The small margin absorbs float rounding for a dial placed exactly on the
                // ceiling.
                EXPECT_LE(timer->WorldPosition().y, 3.6f + 1e-4f) << c.id << ": " << object.Name();
            }
        }
        EXPECT_EQ(stocked, c.stocked) << c.id;
        // Without a single dial the ceiling check above would never have run.
        EXPECT_GT(timers, 0) << c.id;
        // The search by type covers the whole engine, so stations left standing would be added to
        // the next restaurant's counts.
        harness.Engine().DestroyImmediate(&kitchen);
    }
}

TEST_F(MapExporterTest, AStockPictureNamingNoStationIsLoggedAndStaysInItsGroup) {
    engine::Json group = Group("Stock", 0, 0);
    // The station key ties a picture to a station. This one names a station that does not exist,
    // so the picture has nothing to move to.
    group["baseObjects"] = {{{"id", "crate"}, {"position", {{"x", 0}, {"y", 0}}}, {"station", "nowhere"}}};
    LogCapture log;
    Export({{"objects", {group}}});
    const engine::SceneObject* stock = nodes->FindChild("Stock");
    ASSERT_NE(stock, nullptr);
    // The picture is neither dropped nor moved to the root; it stays a child of the group that
    // listed it.
    EXPECT_EQ(stock->Children().size(), 1u);
    EXPECT_EQ(log.Errors("nowhere"), 1);
}

}  // namespace
