#pragma once
// The screen of the owner's first-level dialogue. Pausing is off while it is open; when the lines end
// it closes and the new-recipe card opens.
#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"
#include "game/gameplay/tutorial/TutorialDialogueView.h"

namespace Brisolo::Gameplay {

class TutorialDialogueViewController : public ViewController {
    ENGINE_COMPONENT(TutorialDialogueViewController, ViewController)
public:
    static constexpr const char* kNewRecipeCard = "NewRecipeViewController";

    engine::Ref<TutorialDialogueView> tutorialDialogueView;

    void OnStart() override;
    void OnOpen() override;

    // The view the lines are shown in, found on the content once the screen has woken.
    TutorialDialogueView* View();

private:
    void FinishDialogue();
};

}  // namespace Brisolo::Gameplay
