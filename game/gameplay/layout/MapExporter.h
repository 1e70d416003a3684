#pragma once
// Builds a restaurant's kitchen from its layout file when the restaurant scene loads: the room's
// graphics in object groups under `Nodes`, the stations with the behaviour their content keyword
// names, and the waypoint graph under `points`. The layout format and its rules are in
// docs/content.md ("Kitchen layouts").
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonRecord.h"
#include "game/content/RestaurantData.h"

namespace MapExporter {

class MapExporter : public engine::Component {
    ENGINE_COMPONENT(MapExporter, engine::Component)
public:
    // The layout file is layoutFolder + restaurantId + "Configs/RestaurantLayoutConfig.json"; an
    // empty folder is the authored assets' "layouts/".
    std::string restaurantId;
    std::string layoutFolder;
    engine::Ref<engine::SceneObject> Nodes;
    engine::Ref<engine::SceneObject> points;
    engine::Ref<engine::SceneObject> cronometer;             // template copied under timed stations
    engine::Ref<engine::SceneObject> ingredientPlate;        // template copied under stations showing an item
    float timerCeiling = std::numeric_limits<float>::max();  // see LayoutParents
    // The content record whose stations decide the behaviours; the restaurant manager's current one
    // when none is given.
    std::shared_ptr<const Brisolo::Models::RestaurantData> data;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    // Builds the layout into this object's scene; false (logged) when the file cannot be used.
    bool ExportScene();
    // The layout file's path; none (logged) for an id that would leave the layout folder.
    std::optional<std::string> LayoutFile() const;
    // The parsed layout; none (logged) when it is missing or malformed.
    std::optional<engine::Json> GetJson() const;
};

}  // namespace MapExporter
