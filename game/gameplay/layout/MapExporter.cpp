/*
 * On waking, the component turns its restaurant id into a path, reads and parses the file there,
 * and hands the JSON object to a LayoutBuilder that fills the component's own scene. Each step
 * logs its failure and answers nothing, so ExportScene returns before the scene is touched.
 * Missing restaurant content is milder: the room is still built, but its stations get no
 * behaviour.
 */
#include "game/gameplay/layout/MapExporter.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/gameplay/layout/LayoutBuilder.h"
#include "game/progression/RestaurantManager.h"

namespace MapExporter {
namespace {

// Joined to the id without a separator: the folder "layouts/" and the id "Diner" give
// "layouts/DinerConfigs/RestaurantLayoutConfig.json". A folder set by hand must therefore end in
// its own slash.
constexpr const char* kLayoutFileName = "Configs/RestaurantLayoutConfig.json";
constexpr std::size_t kMaxLayoutBytes = std::size_t{8} << 20;

// The id becomes part of a path: it must stay one plain name inside the layout folder.
bool IsPlainName(const std::string& id) {
    // Two dots are refused anywhere in the id, so "a..b" fails too; a colon would start a drive
    // prefix on Windows.
    return !id.empty() && id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
           id.find("..") == std::string::npos && id.find(':') == std::string::npos;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(MapExporter) {}

void MapExporter::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("restaurantId", restaurantId);
    visitor.Field("layoutFolder", layoutFolder);
    visitor.Field("Nodes", Nodes);
    visitor.Field("points", points);
    visitor.Field("cronometer", cronometer);
    visitor.Field("ingredientPlate", ingredientPlate);
    visitor.Field("timerCeiling", timerCeiling);
}

void MapExporter::Awake() {
    ExportScene();
}

std::optional<std::string> MapExporter::LayoutFile() const {
    if (!IsPlainName(restaurantId)) {
        engine::Log::Error("Kitchen layout refused: the restaurant id \"{}\" is not a plain name",
                           restaurantId);
        return std::nullopt;
    }
    std::string folder = layoutFolder;
    if (folder.empty()) {
        auto* catalog = engine::Engine::Current().Service<engine::AssetCatalog>();
        folder = catalog ? (catalog->Roots().authored / "layouts").string() + "/" : "layouts/";
    }
    return folder + restaurantId + kLayoutFileName;
}

std::optional<engine::Json> MapExporter::GetJson() const {
    const auto file = LayoutFile();
    if (!file) return std::nullopt;
    const auto text = engine::ReadFileBounded(*file, kMaxLayoutBytes);
    if (!text) {
        engine::Log::Error("Kitchen layout {} cannot be read: {}", *file, text.Error());
        return std::nullopt;
    }
    // Groups are told apart by their top-level keys, so a repeated key fails the load instead of
    // one group hiding the other.
    auto json = engine::ParseJson(text.Value(), {.rejectDuplicateKeys = true});
    if (!json || !json.Value().is_object()) {
        engine::Log::Error("Kitchen layout {} is not a JSON object: {}", *file,
                           json ? "another value" : json.Error());
        return std::nullopt;
    }
    return std::move(json).Value();
}

bool MapExporter::ExportScene() {
    const auto json = GetJson();
    if (!json) return false;
    // This shared pointer keeps the content alive while the builder works with the bare pointer
    // taken from it.
    auto content = data;
    if (!content) {
        if (auto* restaurants = Brisolo::Managers::RestaurantManager::GetInstance())
            content = restaurants->CurrentRestaurantData();
    }
    if (!content)
        engine::Log::Error("Kitchen layout {}: no restaurant content; stations get no behaviour",
                           restaurantId);
    // GetJson has just succeeded with the same id, so LayoutFile holds a path here and can be
    // dereferenced.
    LayoutBuilder builder(*gameObject().GetScene(), *LayoutFile(), content.get(),
                          {Nodes.Get(), points.Get(), cronometer.Get(), ingredientPlate.Get(), timerCeiling});
    builder.Build(*json);
    return true;
}

}  // namespace MapExporter
