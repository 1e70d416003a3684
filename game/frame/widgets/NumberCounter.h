#pragma once
// A label that counts from its last value to a new one in timed steps: `counterFPS` steps a second
// for `duration` seconds, each shown in `numberFormat` with the language's separators; the first
// step shows at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Brisolo {

class NumberCounter : public engine::Component {
    ENGINE_COMPONENT(NumberCounter, engine::Component)
public:
    engine::Ref<engine::Text> Text;
    int counterFPS = 30;
    float duration = 1;
    std::string numberFormat = "N0";

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    int Value() const { return value; }
    // Starts counting from the last value to `newValue`, cutting short a count under way.
    void SetValue(int newValue);

private:
    engine::Routine CountText(int from, int to);

    int value = 0;
    engine::RoutineHandle counting_;
};

}  // namespace Brisolo
