/*
 * Drives one optional panel from the screen's open and close callbacks, while UiTestManager opens
 * and closes that screen by type through the view manager.
 */
#include "game/debug/UITest.h"

#include "game/frame/views/ViewManager.h"

namespace Brisolo::Debug {

ENGINE_REGISTER_COMPONENT(UITest) {}

ENGINE_REGISTER_COMPONENT(UiTestManager) {
    type.Method("Open", &UiTestManager::Open);
    type.Method("Close", &UiTestManager::Close);
}

void UITest::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("myC", myC);
}

void UITest::OnOpen() {
    if (myC) myC->Show(true);
}

// The panel is hidden while the screen starts to open; OnOpen is what shows it.
void UITest::OnStartOpenAnimation() {
    if (myC) myC->Hide(false);
}

void UITest::OnStartCloseAnimation() {
    if (myC) myC->Hide(true);
}

void UiTestManager::Open() {
    if (ViewManager* views = ViewManager::GetInstance()) views->OpenViewController<UITest>();
}

void UiTestManager::Close() {
    if (ViewManager* views = ViewManager::GetInstance()) views->CloseViewController<UITest>();
}

}  // namespace Brisolo::Debug
