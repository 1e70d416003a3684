/*
 * Turns a kitchen layout in JSON into scene objects with components. Build sends the "objects"
 * array to BuildGroup, which creates a group with its graphics and stations, and treats any other
 * key as a navigation graph whose members become points. Components are created by registered name
 * and filled from JSON fields, and most faults in the data are logged while the rest of the layout
 * goes on building. Objects that need waking are gathered in built_ and handed to one wake batch.
 * Finish runs after that batch has closed, because connections are found by name among all points
 * and stations.
 */
#include "game/gameplay/layout/LayoutBuilder.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Instantiate.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/BoxCollider2D.h"

namespace MapExporter {
namespace {

constexpr float kUnitsPerSceneUnit = 25;
// Heights that differ by 0.01 scene units get neighbouring drawing orders.
constexpr float kOrderPerSceneUnit = 100;
constexpr int kIngredientDrawingOrder = 5;
// UpgradableItem receives the names in this order, and the first one also gives the chair its
// size.
constexpr const char* kChairImages[] = {"chair1", "chair1", "chair2", "chair3"};
constexpr int kChairDecorationType = 1;
constexpr const char* kStockName = "Stock";  // the station animators' name for it

// The file's y grows downwards and the scene's grows upwards, hence the minus: (50, 100) becomes
// (2, -4).
engine::Vec3 ScenePosition(const Position& position) {
    return {position.x / kUnitsPerSceneUnit, -position.y / kUnitsPerSceneUnit, 0};
}

// Lower on screen draws in front: the order grows as the object's feet go down.
int DrawingOrder(float worldY, float height, int offset) {
    // The position is the sprite's centre, so half the height is taken off to reach the feet. A
    // centre at -4 with height 2 has its feet at -5 and gets order 500 plus the offset; one at -2
    // gets 300 and is drawn behind it.
    return static_cast<int>(std::lround(-(worldY - height / 2) * kOrderPerSceneUnit)) + offset;
}

// Accepts a JSON number or a string that is a number from end to end: "12.5" passes, while "12px",
// " 12" and an empty string give none. from_chars ignores the locale, so the decimal sign is
// always a point.
std::optional<double> ReadNumber(const engine::Json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

const engine::TypeInfo* RegisteredType(std::string_view name) {
    return engine::ComponentRegistry::Instance().Find(name);
}

}  // namespace

// The content may be null. Station types then cannot be looked up, so stations are built without a
// behaviour.
LayoutBuilder::LayoutBuilder(engine::Scene& scene, std::string file,
                             const Brisolo::Models::RestaurantData* content, LayoutParents parents)
    : scene_(scene), file_(std::move(file)), content_(content), parents_(parents) {}

void LayoutBuilder::Build(const engine::Json& layout) {
    {
        // The inner block ends the batch's life before Finish is called.
        engine::Engine::WakeBatch batch(engine::Engine::Current());
        for (const auto& [key, value] : layout.items()) {
            if (key == "objects") {
                if (!value.is_array()) {
                    engine::Log::Error("Kitchen layout {}: \"objects\" is not an array", file_);
                    continue;
                }
                for (const engine::Json& entry : value) BuildGroup(entry);
            } else {
                BuildGraph(key, value);
            }
        }
        // Only the tops of the built trees are listed. A child in this list would be handed over
        // twice, once through its parent.
        for (engine::SceneObject* root : built_) batch.AddRoot(*root);
    }
    Finish();
}

engine::SceneObject& LayoutBuilder::NewObject(const std::string& name) {
    return engine::Engine::Current().CreateObjectIn(scene_, name);
}

// Returns null only when the type is unknown or cannot be created. Problems with single fields are
// logged and the component is kept with whatever could be read.
engine::Component* LayoutBuilder::AddByName(engine::SceneObject& object, std::string_view type,
                                            const engine::Json& fields) {
    const engine::TypeInfo* info = RegisteredType(type);
    if (!info || !info->CanCreate()) {
        engine::Log::Error("Kitchen layout {}: \"{}\" cannot get a {}: no such component type", file_,
                           object.Name(), type);
        return nullptr;
    }
    engine::Component* component = object.AddComponent(info->Create());
    std::vector<engine::PendingReference> references;
    std::vector<std::string> problems;
    engine::JsonFieldReader reader(fields, fmt::format("{} on '{}'", type, object.Name()), references,
                                   problems);
    component->VisitFields(reader);
    // Has to follow VisitFields, since until then no field has been read.
    reader.ReportUnread();
    for (const std::string& problem : problems) engine::Log::Error("Kitchen layout {}: {}", file_, problem);
    return component;
}

// Atlas "kitchen" and name "oven" give "kitchen[oven]".
std::string LayoutBuilder::Address(const Brisolo::Models::Text& atlas, const std::string& name) const {
    if (name.find('[') != std::string::npos) return name;  // already a full sprite address
    return fmt::format("{}[{}]", atlas.value_or(""), name);
}

// The object must already be in its place, because the drawing order comes from its world
// position. A missing sprite still leaves a bare SpriteRenderer on the object, and the empty
// result tells the caller that no size is known.
std::optional<engine::Vec2> LayoutBuilder::AddSprite(engine::SceneObject& object, const std::string& address,
                                                     int orderOffset, const std::string& key) {
    std::string why;
    const auto size = frames_.FrameSize(address, why);
    engine::Json fields = engine::Json::object();
    if (size) {
        fields["sprite"] = address;
        fields["sortingOrder"] = DrawingOrder(object.WorldPosition().y, size->y, orderOffset);
    } else {
        engine::Log::Error("Kitchen layout {}: \"{}\" names a missing sprite: {}", file_, key, why);
    }
    AddByName(object, "SpriteRenderer", fields);
    return size;
}

// An entry that cannot be read is dropped whole, before any object is made for it.
void LayoutBuilder::BuildGroup(const engine::Json& entry) {
    auto read = engine::ReadRecord<ObjectRestaurant>(entry);
    if (!read) {
        engine::Log::Error("Kitchen layout {}: an object group cannot be read: {}", file_, read.Error());
        return;
    }
    const ObjectRestaurant& group = read.Value();
    engine::SceneObject& object = NewObject(group.id);
    if (parents_.nodes) object.SetParent(parents_.nodes);
    // Groups keep the sign of y, unlike everything else in the file.
    object.transform.localPosition = {group.position.x / kUnitsPerSceneUnit,
                                      group.position.y / kUnitsPerSceneUnit, 0};
    built_.push_back(&object);
    for (const BaseObjects& graphic : group.baseObjects) BuildGraphic(object, graphic, group.orderingYOffse);
    for (const BaseObjects& graphic : group.multiObjectGraphics)
        BuildGraphic(object, graphic, group.orderingYOffse);
    // Stations come after the graphics, so a stock picture can only join a station that already
    // exists, such as one from an earlier group.
    for (const InteractibleObjects& station : group.interactibleObjects)
        BuildStation(object, station, group.orderingYOffse);
}

// The graphic's position is relative to its group, so the parent is set first and the local
// position after it. The sprite follows, as its order depends on both.
void LayoutBuilder::BuildGraphic(engine::SceneObject& group, const BaseObjects& graphic, int orderOffset) {
    engine::SceneObject& object = NewObject(graphic.station.empty() ? graphic.id : kStockName);
    object.SetParent(&group);
    object.transform.localPosition = ScenePosition(graphic.position);
    const Brisolo::Models::Text atlas = content_ ? content_->restaurantDecorationSpriteAddress : std::nullopt;
    if (graphic.imagesNames.empty()) {
        AddSprite(object, Address(atlas, graphic.id), orderOffset, graphic.id);
    } else {
        // The decoration shows its level's picture once it starts; the first one sets its drawing order.
        AddSprite(object, Address(atlas, graphic.imagesNames.front()), orderOffset, graphic.id);
        AddByName(object, "UpgradableItem",
                  {{"decorationType", graphic.decorationType}, {"imagesNames", graphic.imagesNames}});
    }
    // Attaching comes last and keeps the world position, so the drawing order worked out above
    // still fits.
    if (!graphic.station.empty()) AttachToStation(object, graphic.station);
}

// The id must belong to an object that carries an InteractableObject or a type derived from it.
// Otherwise the picture stays in its group, where it was placed.
void LayoutBuilder::AttachToStation(engine::SceneObject& picture, const std::string& stationId) {
    engine::SceneObject* station = engine::Engine::Current().Find(stationId);
    const engine::TypeInfo* stationType = RegisteredType("InteractableObject");
    const auto isStation = [&](const engine::SceneObject& object) {
        for (const auto& component : object.Components())
            if (stationType && component->GetType().IsA(*stationType)) return true;
        return false;
    };
    if (!station || !isStation(*station)) {
        engine::Log::Error(
            "Kitchen layout {}: a stock picture names \"{}\", which is no station built before it", file_,
            stationId);
        return;
    }
    // The world position is saved and restored around the change of parent, or the picture would
    // jump by the station's offset.
    const engine::Vec2 world = picture.WorldPosition();
    picture.SetParent(station);
    picture.SetWorldPosition(world);
}

// A station's position counts from the scene origin, not from its group: it is set while the
// object has no parent and kept when the parent is set at the end. A station at (100, 50) stands
// at (4, -2) wherever its group is. Components go on in between, since the behaviour's timer needs
// the collider.
void LayoutBuilder::BuildStation(engine::SceneObject& group, const InteractibleObjects& station,
                                 int orderOffset) {
    engine::SceneObject& object = NewObject(station.id);
    object.transform.localPosition = ScenePosition(station.position);

    // Stays empty without content, so the chair branch below is reached only with content and may
    // use it unchecked.
    const auto keyword = content_ ? content_->GetStationByType(station.interactibleObjectsType).behavior
                                  : Brisolo::Models::Text{};
    std::optional<engine::Vec2> size;
    if (!station.sprite.empty()) {
        const auto atlas = content_ ? content_->restaurantStationsSpritesAddress : Brisolo::Models::Text{};
        size = AddSprite(object, Address(atlas, station.sprite), orderOffset, station.id);
    } else if (keyword == "customerChair") {
        // A chair takes its picture from its upgrade when the chair station opens it; the first
        // picture sizes it.
        std::string why;
        size = frames_.FrameSize(Address(content_->restaurantDecorationSpriteAddress, kChairImages[0]), why);
        if (!size)
            engine::Log::Error("Kitchen layout {}: chair \"{}\" has no picture: {}", file_, station.id, why);
        const int order = DrawingOrder(object.WorldPosition().y, size ? size->y : 0, orderOffset);
        AddByName(object, "SpriteRenderer", {{"sortingOrder", order}});
    } else {
        AddByName(object, "SpriteRenderer", engine::Json::object());
    }
    AddByName(object, "InteractableObject",
              {{"graphVertexes", station.graphVertexes},
               {"interactibleObjectsType", station.interactibleObjectsType},
               {"storageGroupId", station.storageGroupId},
               {"objectGroupId", station.objectGroupId},
               {"orderIndex", OrderIndex(station)}});
    if (!station.animator.empty()) AddByName(object, "Animator", {{"controller", station.animator}});
    // A station of unknown size gets a box of one by one unit.
    const engine::Vec2 box = size.value_or(engine::Vec2{1, 1});
    AddByName(object, "BoxCollider2D", {{"size", {box.x, box.y}}});

    // Only a sprite that was named and not found costs the station its behaviour. A station that
    // names none, or a chair whose picture is missing, still goes through AddBehaviour.
    if (!station.sprite.empty() && !size)
        engine::Log::Error("Kitchen layout {}: station \"{}\" is kept without a behaviour (missing sprite)",
                           file_, station.id);
    else
        AddBehaviour(object, station);

    engine::SceneObject* parent = &group;
    // A linked station hangs under the first object it names instead of its group, so that object
    // has to exist by now.
    if (!station.linkedObjectsId.empty())
        parent = engine::Engine::Current().Find(station.linkedObjectsId.front());
    const engine::Vec2 world = object.WorldPosition();
    object.SetParent(parent);
    object.SetWorldPosition(world);
    // When the linked object was not found the station stays at the top of the scene, and no
    // listed parent would bring it into the wake batch.
    if (!parent) built_.push_back(&object);
}

int LayoutBuilder::OrderIndex(const InteractibleObjects& station) const {
    if (station.orderIndex >= 1) return station.orderIndex;
    // Below 1 it would pass every "unlocked slots reach the order index" check.
    engine::Log::Error(
        "Kitchen layout {}: station \"{}\" has order index {}; order indexes start at 1, so it "
        "counts as 1",
        file_, station.id, station.orderIndex);
    return 1;
}

// The station's type leads to its record, the record to a keyword and the keyword to a behaviour
// class. A gap in this chain is logged and gives false, with the object left in the scene.
bool LayoutBuilder::AddBehaviour(engine::SceneObject& object, const InteractibleObjects& station) {
    const Brisolo::Models::StationsModel record =
        content_ ? content_->GetStationByType(station.interactibleObjectsType)
                 : Brisolo::Models::StationsModel{};
    if (!record.IsValid()) {
        engine::Log::Error(
            "Kitchen layout {}: station \"{}\" names the unknown station type \"{}\"; it is kept without a "
            "behaviour",
            file_, station.id, station.interactibleObjectsType);
        return false;
    }
    const std::string keywordName = record.behavior.value_or("");
    const auto keyword = FindStationKeyword(keywordName);
    if (!keyword) {
        engine::Log::Error(
            "Kitchen layout {}: station \"{}\" of type \"{}\" has the unknown keyword \"{}\"; it is kept "
            "without a "
            "behaviour",
            file_, station.id, station.interactibleObjectsType, keywordName);
        return false;
    }
    const engine::TypeInfo* base = RegisteredType(keyword->behaviour);
    // The keyword's class is the default. A class named by the station replaces it only if it is
    // registered and, where the default is registered too, derives from it; otherwise the default
    // stays.
    const engine::TypeInfo* behaviour = base;
    if (!station.behaviour.empty()) {
        const engine::TypeInfo* chosen = RegisteredType(station.behaviour);
        if (chosen && base && !chosen->IsA(*base))
            engine::Log::Error("Kitchen layout {}: station \"{}\" asks for {}, which is not a kind of {}",
                               file_, station.id, station.behaviour, keyword->behaviour);
        else if (!chosen)
            engine::Log::Warning("Kitchen layout {}: station \"{}\" gets {}: {} is not in this build", file_,
                                 station.id, keyword->behaviour, station.behaviour);
        else
            behaviour = chosen;
    }
    if (!behaviour || !behaviour->CanCreate()) {
        engine::Log::Warning(
            "Kitchen layout {}: station \"{}\" ({}) has no behaviour: {} is not in this build", file_,
            station.id, keywordName, keyword->behaviour);
        return false;
    }
    // The parts below are added only when the behaviour itself could be.
    if (!AddByName(object, behaviour->Name(), engine::Json::object())) return false;
    AddKeywordChildren(object, *keyword);
    return true;
}

// The keyword says which extras the station needs: a timer, a plate, and either an ingredient
// sprite or the chair's parts. The station must already be in place with its collider, which
// PlaceTimer reads.
void LayoutBuilder::AddKeywordChildren(engine::SceneObject& object, const StationKeyword& keyword) {
    if (keyword.timer) {
        if (engine::SceneObject* timer = CopyTemplate(parents_.cronometer, object, "timer"))
            PlaceTimer(*timer, object);
    }
    if (keyword.plate) CopyTemplate(parents_.ingredientPlate, object, "plate");
    // New parts sit at the scene origin: the behaviours place them.
    const auto addPart = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& part = NewObject(name);
        part.SetParent(&object);
        // The station is not at the origin, so this is set in world terms after the parent, not as
        // a local zero.
        part.SetWorldPosition({0, 0});
        return part;
    };
    if (keyword.extra == StationExtra::IngredientSprite) {
        AddByName(addPart("Ingredient"), "SpriteRenderer", {{"sortingOrder", kIngredientDrawingOrder}});
    } else if (keyword.extra == StationExtra::ChairParts) {
        engine::Json images = engine::Json::array();
        for (const char* image : kChairImages) images.push_back(image);
        AddByName(object, "UpgradableItem",
                  {{"decorationType", kChairDecorationType}, {"imagesNames", images}});
        addPart("Content");
        addPart("CoinsSpaw");
    }
}

// A missing template costs the station only this part: the caller gets null and goes on.
engine::SceneObject* LayoutBuilder::CopyTemplate(engine::SceneObject* original, engine::SceneObject& station,
                                                 const char* what) {
    if (!original) {
        engine::Log::Warning("Kitchen layout {}: station \"{}\" gets no {}: the exporter has no template",
                             file_, station.Name(), what);
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*original, &station);
    // Gives the copy the same offset from its station as the template has from its own parent.
    copy.transform.localPosition = original->transform.localPosition;
    // The copy is switched on even if its template is kept inactive.
    copy.SetActive(true);
    return &copy;
}

// Only a timer above the ceiling is moved. For a station at x 3 with a box 2 wide it goes to x 4,
// at the height of the ceiling.
void LayoutBuilder::PlaceTimer(engine::SceneObject& timer, const engine::SceneObject& station) const {
    const engine::Vec2 at = timer.WorldPosition();
    if (at.y <= parents_.timerCeiling) return;
    // A machine on the back bar reaches up to the top bar: its dial comes down onto the machine's
    // right-hand edge, where it still reads as that machine's.
    const auto* box = station.GetComponent<engine::BoxCollider2D>();
    // Without a collider the dial sits on the station's centre line.
    const float edge = box ? box->size.x / 2 : 0;
    timer.SetWorldPosition({station.WorldPosition().x + edge, parents_.timerCeiling});
}

// The graph's key appears only in the message; its points are created alike whichever graph they
// come from.
void LayoutBuilder::BuildGraph(const std::string& key, const engine::Json& graph) {
    if (!graph.is_object()) {
        engine::Log::Error("Kitchen layout {}: the navigation graph \"{}\" is not an object", file_, key);
        return;
    }
    for (const auto& [name, value] : graph.items()) BuildPoint(name, value);
}

// Collects the coordinates and links from a list of small objects. [{"x": "50", "y": 100}, {"B":
// 1}] gives a point at (2, -4) linked to "B". An outer object works as well, as only its values
// are looked at.
void LayoutBuilder::BuildPoint(const std::string& name, const engine::Json& value) {
    if (!value.is_object() && !value.is_array()) {
        engine::Log::Error("Kitchen layout {}: navigation point \"{}\" is neither an object nor an array",
                           file_, name);
        return;
    }
    double x = 0;
    double y = 0;
    engine::Json connections = engine::Json::array();
    for (const engine::Json& element : value) {
        if (!element.is_object()) {
            engine::Log::Error(
                "Kitchen layout {}: navigation point \"{}\" holds an element that is not an object", file_,
                name);
            return;
        }
        for (const auto& [member, number] : element.items()) {
            if (member != "x" && member != "y") {
                // Any member other than x and y is a link, and its name is the target. The value
                // beside it is not used.
                connections.push_back(member);
                continue;
            }
            const auto read = ReadNumber(number);
            if (!read) {
                engine::Log::Error(
                    "Kitchen layout {}: navigation point \"{}\" has a \"{}\" that is not a number", file_,
                    name, member);
                // Nothing has been created yet, so a bad coordinate drops the whole point and
                // leaves no half-built object.
                return;
            }
            (member == "x" ? x : y) =
                member == "x" ? *read / kUnitsPerSceneUnit : *read / -kUnitsPerSceneUnit;
        }
    }
    engine::SceneObject& point = NewObject(name);
    if (parents_.points) point.SetParent(parents_.points);
    point.transform.localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
    // Links are stored as names, because the points they refer to may come later in the file.
    // Finish has them resolved.
    AddByName(point, "NavigationNode", {{"stringConnections", connections}});
    built_.push_back(&point);
}

// Walks the whole scene, not just what this layout built, and gathers nodes and stations before
// calling any of them. If a type is not registered, its list stays empty and its calls are
// skipped.
void LayoutBuilder::Finish() {
    const engine::TypeInfo* nodeType = RegisteredType("NavigationNode");
    const engine::TypeInfo* stationType = RegisteredType("InteractableObject");
    std::vector<engine::Component*> nodes;
    std::vector<engine::Component*> stations;
    for (const auto& root : scene_.Roots()) {
        root->Walk(true, [&](const engine::SceneObject& object) {
            for (const auto& component : object.Components()) {
                // A component on its way out must not be linked to.
                if (component->IsDestroying()) continue;
                if (nodeType && component->GetType().IsA(*nodeType)) nodes.push_back(component.get());
                if (stationType && component->GetType().IsA(*stationType))
                    stations.push_back(component.get());
            }
            // False lets the walk go on to the next object.
            return false;
        });
    }
    // FindConnections is called by name, so this code needs only the registered type and not the
    // class.
    for (engine::Component* node : nodes) node->CallMethod("FindConnections");
    // Stations refer to points by the names in their graphVertexes, so this too must come before
    // the renaming.
    for (engine::Component* station : stations) station->CallMethod("FindConnections");
    // Resolved by the file's names above; from here on the points carry numbered names.
    for (std::size_t index = nodes.size(); index-- > 0;)
        nodes[index]->gameObject().SetName("NavigationPoint 0" + std::to_string(index));
}

}  // namespace MapExporter
