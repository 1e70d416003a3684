/*
 * Runs one showing of the owner's dialogue: it rewinds the view, blocks pausing, shows the first
 * line and waits for the view's onFinish. That callback closes the screen, allows pausing again
 * and opens the new-recipe card.
 */
#include "game/gameplay/tutorial/TutorialDialogueViewController.h"

#include "engine/core/Log.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(TutorialDialogueViewController) {}

namespace {

void AllowPause(bool allowed) {
    if (TutorialManager* tutorial = TutorialManager::GetInstance()) tutorial->canPauseGame = allowed;
}

}  // namespace

TutorialDialogueView* TutorialDialogueViewController::View() {
    // The search repeats for as long as the reference is empty, so a view missing at start can
    // still be found on opening.
    if (!tutorialDialogueView && viewContent)
        tutorialDialogueView.Reset(viewContent->GetComponent<TutorialDialogueView>());
    return tutorialDialogueView.Get();
}

void TutorialDialogueViewController::OnStart() {
    View();
}

void TutorialDialogueViewController::OnOpen() {
    TutorialDialogueView* view = View();
    if (!view) {
        engine::Log::Error("TutorialDialogueViewController: the dialogue view is missing");
        // Finishing at once takes the player on to the card instead of leaving an empty screen.
        FinishDialogue();
        return;
    }
    // Must be set before NextConversation, which can end the dialogue within the call. The resets
    // allow a second showing: with finished still true no line would appear.
    view->onFinish = [this] { FinishDialogue(); };
    view->finished = false;
    view->currentStep = -1;
    // Before the first line: a dialogue without lines ends at once and must leave pausing allowed.
    AllowPause(false);
    view->NextConversation();
}

void TutorialDialogueViewController::FinishDialogue() {
    CloseView(true);
    AllowPause(true);
    if (ViewManager* views = ViewManager::GetInstance()) views->OpenViewController(ViewType(kNewRecipeCard));
}

}  // namespace Brisolo::Gameplay
