#pragma once
// A small star of a level cell: yellow when achieved, gray otherwise.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Brisolo {

class SmallStar : public engine::Component {
    ENGINE_COMPONENT(SmallStar, engine::Component)
public:
    engine::Ref<engine::SceneObject> yellowStar;
    engine::Ref<engine::SceneObject> grayStar;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void SetStar(bool achieved);
    void EnableGrayStar(bool enable);
};

}  // namespace Brisolo
