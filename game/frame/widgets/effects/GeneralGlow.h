#pragma once
// A glow whose animator starts with or without its delay.
#include "engine/core/Component.h"

namespace Brisolo {

class GeneralGlow : public engine::Component {
    ENGINE_COMPONENT(GeneralGlow, engine::Component)
public:
    bool delayed = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
};

}  // namespace Brisolo
