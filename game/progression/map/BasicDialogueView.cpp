/*
 * Walks through a list of scene objects, keeping one active at a time, and calls back when the
 * list is used up or skipped. The position starts at -1, so the first NextConversation shows step
 * 0, whether it comes from InitConversation, the screen's controller or the button. `finished` is
 * shared by the continue and skip paths and makes both ignore presses after the end.
 */
#include "game/progression/map/BasicDialogueView.h"

#include "game/frame/views/ViewController.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/progression/map/MapWidgets.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(BasicDialogueView) {
    type.Method("NextConversation", &BasicDialogueView::NextConversation);
    type.Method("SkipConversation", &BasicDialogueView::SkipConversation);
    type.Method("FinishConversation", &BasicDialogueView::FinishConversation);
}

void BasicDialogueView::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("continueButton", continueButton);
    v.Field("skipButton", skipButton);
    v.Field("steps", steps);
}

void BasicDialogueView::Awake() {
    MapWidgets::OnClick(*this, continueButton, [this] { NextConversation(); });
    MapWidgets::OnClick(*this, skipButton, [this] { SkipConversation(); });
}

void BasicDialogueView::OpenView() {
    if (ViewManager* views = ViewManager::GetInstance()) views->OpenViewController(ViewType(kDialogueView));
}

void BasicDialogueView::CloseView() {
    ViewManager* views = ViewManager::GetInstance();
    if (ViewController* dialogue = views ? views->GetViewController(ViewType(kDialogueView)) : nullptr)
        dialogue->CloseView(true);
}

void BasicDialogueView::InitConversation(std::function<void()> OnFinish) {
    onFinish = std::move(OnFinish);
    NextConversation();
}

// With two steps, the first call shows step 0, the second swaps it for step 1, and the third hides
// step 1 and finishes. An empty list finishes on the first call. An unset entry shows nothing but
// still takes one press.
void BasicDialogueView::NextConversation() {
    if (finished) return;
    const auto count = static_cast<int>(steps.size());
    if (currentStep >= 0 && currentStep < count && steps[currentStep]) steps[currentStep]->SetActive(false);
    ++currentStep;
    if (currentStep < count) {
        if (steps[currentStep]) steps[currentStep]->SetActive(true);
        return;
    }
    FinishConversation();
}

void BasicDialogueView::SkipConversation() {
    if (!finished) FinishConversation();
}

void BasicDialogueView::FinishConversation() {
    // Set before the callback runs, so a callback that leads back to NextConversation or
    // SkipConversation finds the dialogue already ended.
    finished = true;
    if (onFinish) onFinish();
}

}  // namespace Brisolo::UI
