#pragma once
// One build of a kitchen layout into a scene (see MapExporter). Components are added by their
// registered type names, so the layout needs no compile-time knowledge of the station behaviours;
// an unknown name is logged and the object is kept without it.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonRecord.h"
#include "game/content/RestaurantData.h"
#include "game/gameplay/layout/AtlasFrameIndex.h"
#include "game/gameplay/layout/LayoutRecords.h"
#include "game/gameplay/layout/StationKeywords.h"

namespace MapExporter {

struct LayoutParents {
    engine::SceneObject* nodes = nullptr;   // parent of the object groups (the scene root when none)
    engine::SceneObject* points = nullptr;  // parent of the navigation points (the scene root when none)
    engine::SceneObject* cronometer = nullptr;
    engine::SceneObject* ingredientPlate = nullptr;
    // The highest world y a timer's centre may take: above it the level's top bar would hide it.
    float timerCeiling = std::numeric_limits<float>::max();
};

class LayoutBuilder {
public:
    // `file` names the layout in messages; `content` may be null (no station gets a behaviour).
    LayoutBuilder(engine::Scene& scene, std::string file, const Brisolo::Models::RestaurantData* content,
                  LayoutParents parents);

    // Builds every top-level key in file order, wakes what it built, then links the graph.
    void Build(const engine::Json& layout);

private:
    void BuildGroup(const engine::Json& entry);
    void BuildGraphic(engine::SceneObject& group, const BaseObjects& graphic, int orderOffset);
    void BuildStation(engine::SceneObject& group, const InteractibleObjects& station, int orderOffset);
    // Moves a stock picture under its station, where the station's animator finds it as "Stock".
    void AttachToStation(engine::SceneObject& picture, const std::string& stationId);
    // The station's order index, at least 1 (logged when the file has less).
    int OrderIndex(const InteractibleObjects& station) const;
    bool AddBehaviour(engine::SceneObject& object, const InteractibleObjects& station);
    void AddKeywordChildren(engine::SceneObject& object, const StationKeyword& keyword);
    void PlaceTimer(engine::SceneObject& timer, const engine::SceneObject& station) const;
    void BuildGraph(const std::string& key, const engine::Json& graph);
    void BuildPoint(const std::string& name, const engine::Json& value);
    void Finish();

    engine::SceneObject& NewObject(const std::string& name);
    engine::Component* AddByName(engine::SceneObject& object, std::string_view type,
                                 const engine::Json& fields);
    // Puts a sprite display on `object`; answers the sprite's size, none (logged) when the atlas lacks it.
    std::optional<engine::Vec2> AddSprite(engine::SceneObject& object, const std::string& address,
                                          int orderOffset, const std::string& key);
    std::string Address(const Brisolo::Models::Text& atlas, const std::string& name) const;
    engine::SceneObject* CopyTemplate(engine::SceneObject* original, engine::SceneObject& station,
                                      const char* what);

    engine::Scene& scene_;
    std::string file_;
    const Brisolo::Models::RestaurantData* content_;
    LayoutParents parents_;
    AtlasFrameIndex frames_;
    std::vector<engine::SceneObject*> built_;  // roots of the wake: groups, stations, points
};

}  // namespace MapExporter
