#pragma once
// The records of a restaurant layout file: object groups with their graphics and stations. Members
// are read by their JSON keys; a missing member keeps its default.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace MapExporter {

// Layout units: 25 to a scene unit, y growing downwards.
struct Position {
    float x = 0;
    float y = 0;
};
ENGINE_JSON_RECORD(Position, x, y)

struct BaseObjects {
    std::string id;  // the graphic's name, also its sprite unless it follows an upgrade
    Position position;
    // A decoration that follows an upgrade: the decoration kind (a content number) and one sprite
    // name per upgrade level; without names the graphic shows the sprite `id` for good.
    int decorationType = 0;
    std::vector<std::string> imagesNames;
    // A station's stock picture names its station: it goes with it, fading while it is locked.
    std::string station;
};
ENGINE_JSON_RECORD(BaseObjects, id, position, decorationType, imagesNames, station)

struct InteractibleObjects {
    std::string id;
    std::string interactibleObjectsType;
    std::string storageGroupId;
    std::string objectGroupId;
    std::vector<std::string> graphVertexes;
    Position position;
    int orderIndex = 0;
    Position chronometerOffset;
    std::vector<std::string> linkedObjectsId;
    std::string sprite;  // the station's picture in the restaurant's station atlas; none when empty
    std::string
        animator;  // the controller of its named triggers ("animators/stations/Processing"); none when empty
    // The station class, a kind of the keyword's behaviour ("OvenBehaviour" for "overProcessable");
    // the keyword's own behaviour when empty.
    std::string behaviour;
};
ENGINE_JSON_RECORD(InteractibleObjects, id, interactibleObjectsType, storageGroupId, objectGroupId,
                   graphVertexes, position, orderIndex, chronometerOffset, linkedObjectsId, sprite, animator,
                   behaviour)

struct ObjectRestaurant {
    std::string id;
    int orderingYOffse = 0;  // added to the drawing order of everything in the group
    Position position;
    std::vector<BaseObjects> baseObjects;
    std::vector<BaseObjects> multiObjectGraphics;
    std::vector<InteractibleObjects> interactibleObjects;
};
ENGINE_JSON_RECORD(ObjectRestaurant, id, orderingYOffse, position, baseObjects, multiObjectGraphics,
                   interactibleObjects)

}  // namespace MapExporter
