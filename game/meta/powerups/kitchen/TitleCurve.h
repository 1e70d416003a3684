#pragma once
// Bends the title beside it along an arch of `radius` box units, highest in the middle: started
// when the kitchen opens and reset (flat) when it closes.
#include "engine/core/Component.h"

namespace Brisolo::UI {

class TitleCurve : public engine::Component {
    ENGINE_COMPONENT(TitleCurve, engine::Component)
public:
    float radius = 900;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartCurve();
    void ResetCurve();
    bool IsCurved() const { return curved_; }

private:
    bool curved_ = false;
};

}  // namespace Brisolo::UI
