#pragma once
// A fill bar fed by a queue of target fractions: each target is tweened to in `animationSpeed`
// seconds, one after the other. A target that is not above the fill when its turn comes is dropped,
// so a late or repeated target never holds the bar up.
#include <deque>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Brisolo {

class AnimatedProgressBar : public engine::Component {
    ENGINE_COMPONENT(AnimatedProgressBar, engine::Component)
public:
    engine::Ref<engine::Image> barFill;
    float animationSpeed = 0.5f;  // seconds of each fill tween
    std::deque<float> progressQueue;
    bool isRunning = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    // Queues a target fraction; 0 or less is ignored.
    void FillBar(float newAmount);
    // Empties the queue, sets the fill to 0 and stops the tween under way.
    void ResetBar();

private:
    engine::Tween filling_;
};

}  // namespace Brisolo
