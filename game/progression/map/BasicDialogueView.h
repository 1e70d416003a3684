#pragma once
// A dialogue shown one step at a time: continue shows the next step, skip ends it at once. Past the
// last step, or on skip, the finish callback runs once; later presses do nothing.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Brisolo::UI {

class BasicDialogueView : public engine::Component {
    ENGINE_COMPONENT(BasicDialogueView, engine::Component)
public:
    static constexpr const char* kDialogueView = "BasicDialogueViewController";

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> skipButton;
    std::vector<engine::Ref<engine::SceneObject>> steps;
    int currentStep = -1;
    bool finished = false;
    std::function<void()> onFinish;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void OpenView();
    void CloseView();
    void InitConversation(std::function<void()> OnFinish);
    void NextConversation();
    void SkipConversation();
    void FinishConversation();
};

}  // namespace Brisolo::UI
