/*
 * Fills a dropdown with the object names of the subscribed view controllers and opens the one
 * picked. The list is a snapshot taken at Start and on each FillOptions call.
 */
#include "game/debug/ViewSelectorDebug.h"

#include "game/frame/views/ViewController.h"
#include "game/frame/views/ViewManager.h"

namespace Brisolo::Debug {

ENGINE_REGISTER_COMPONENT(ViewSelectorDebug) {
    type.Method("FillOptions", &ViewSelectorDebug::FillOptions);
}

void ViewSelectorDebug::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("dropdown", dropdown);
}

void ViewSelectorDebug::Start() {
    FillOptions();
    if (dropdown) dropdown->onValueChanged.Subscribe(*this, [this](int index) { OnValueChanged(index); });
}

void ViewSelectorDebug::FillOptions() {
    if (!dropdown) return;
    dropdown->options.clear();
    if (const ViewManager* views = ViewManager::GetInstance())
        for (const ViewController* controller : views->GetSubscribedViewControllers())
            dropdown->options.push_back(controller->gameObject().Name());
    // Resets the selection without raising onValueChanged, so refilling the list does not open its
    // first screen.
    dropdown->SetValueWithoutNotify(0);
}

void ViewSelectorDebug::OnValueChanged(int index) {
    const ViewManager* views = ViewManager::GetInstance();
    if (!dropdown || !views || index < 0 || index >= static_cast<int>(dropdown->options.size())) return;
    const std::string& chosen = dropdown->options[index];
    // Only names are stored, so the controller is looked up afresh. Screens that share the chosen
    // name are all opened.
    for (ViewController* controller : views->GetSubscribedViewControllers())
        if (controller->gameObject().Name() == chosen) controller->OpenView();
}

}  // namespace Brisolo::Debug
