/*
 * Runs a canvas's layout as a walk from parent to child, so a parent's controllers have set its
 * children's rectangles before those children are visited. Inactive or dying objects are skipped
 * with everything below them.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/ErrorContainment.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A count and not a flag, so a pass started inside another does not end the outer one's running
// state.
int runningPasses = 0;

void Visit(SceneObject& object) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    if (RectTransform* rect = object.GetComponent<RectTransform>()) rect->SyncLocalPosition();
    std::vector<LayoutController*> controllers;
    for (LayoutController* controller : object.GetComponents<LayoutController>()) {
        const auto* component = dynamic_cast<const Component*>(controller);
        // Disabled components are left out; a controller that is not a Component has no such state
        // and is kept.
        if (!component || component->IsActiveAndEnabled()) controllers.push_back(controller);
    }
    // The stable sort keeps controllers of the same phase in the order the object lists them.
    std::stable_sort(controllers.begin(), controllers.end(),
                     [](const LayoutController* a, const LayoutController* b) {
                         return a->LayoutPhase() < b->LayoutPhase();
                     });
    for (LayoutController* controller : controllers)
        Contain("UI layout", [controller] { controller->ApplyLayout(); });
    // The size is read again at each step, so the loop holds no iterator that a change to the list
    // could break.
    for (std::size_t i = 0; i < object.Children().size(); ++i) Visit(*object.Children()[i]);
}

}  // namespace

void UiLayout::Run(Canvas& canvas) {
    struct Guard {
        Guard() { ++runningPasses; }
        ~Guard() { --runningPasses; }
    } guard;
    canvas.Place();
    Visit(canvas.gameObject());
}

bool UiLayout::Running() {
    return runningPasses > 0;
}

}  // namespace engine
