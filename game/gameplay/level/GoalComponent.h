#pragma once
// One optional goal's icon: in its in-level form just the goal; at the end of a level with a mark
// that says whether it held. The great-service goal also shows how many top-mood customers it asks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brisolo {

class GoalComponent : public engine::Component {
    ENGINE_COMPONENT(GoalComponent, engine::Component)
public:
    engine::Ref<engine::Image> completedImage;  // the result mark
    std::string completedYesSprite;             // sprite addresses of the two marks
    std::string completedNoSprite;
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Text> goalNameText;  // authored text only

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Init(bool completed, bool useNumber, int numberValue, bool endGame);
};

}  // namespace Brisolo
