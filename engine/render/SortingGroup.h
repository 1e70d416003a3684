#pragma once
// Makes the renderables on this object and below it sort as one unit (a figure built from parts):
// the group takes its place among other renderables by its own layer and order, and its members
// are ordered among themselves by theirs. Groups nest.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup final : public Component {
    ENGINE_COMPONENT(SortingGroup, Component)

public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
