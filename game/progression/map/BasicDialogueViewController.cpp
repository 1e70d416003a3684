/*
 * Connects the dialogue inside the view's content to what follows it. Opening the screen installs
 * the finish callback and shows a step; when the dialogue ends, isTutorial decides where the
 * player goes.
 */
#include "game/progression/map/BasicDialogueViewController.h"

#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/progression/map/BasicDialogueView.h"
#include "game/progression/map/MapManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(BasicDialogueViewController) {}

void BasicDialogueViewController::VisitFields(engine::FieldVisitor& v) {
    ViewController::VisitFields(v);
    v.Field("isTutorial", isTutorial);
}

void BasicDialogueViewController::OnStart() {
    if (viewContent) basicDialogueView = viewContent->GetComponent<BasicDialogueView>();
}

void BasicDialogueViewController::OnOpen() {
    // Looks the dialogue up again in case OnStart has not found it.
    if (!basicDialogueView && viewContent) basicDialogueView = viewContent->GetComponent<BasicDialogueView>();
    if (!basicDialogueView) return;
    // The callback must be in place before the first step is requested, because a dialogue without
    // steps finishes inside that very call.
    basicDialogueView->onFinish = [this] { OnAnimationFinish(); };
    basicDialogueView->NextConversation();
}

void BasicDialogueViewController::OnAnimationFinish() {
    if (!isTutorial) {
        if (Managers::MapManager* map = Managers::MapManager::GetInstance()) map->PlayGameTutorial();
        return;
    }
    CloseView(true);
    if (ViewManager* views = ViewManager::GetInstance()) views->OpenViewController(ViewType(kNewRecipeView));
}

}  // namespace Brisolo::UI
