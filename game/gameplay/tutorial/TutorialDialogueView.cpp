#include "game/gameplay/tutorial/TutorialDialogueView.h"

#include "engine/core/Log.h"
#include "game/frame/widgets/ButtonWiring.h"
#include "game/gameplay/tutorial/TutorialActions.h"
#include "game/localization/LocalizationExtension.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(TutorialDialogueView) {
    type.Method("NextConversation", &TutorialDialogueView::NextConversation);
    type.Method("SkipConversation", &TutorialDialogueView::SkipConversation);
}

void TutorialDialogueView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("continueButton", continueButton);
    visitor.Field("skipButton", skipButton);
    visitor.Field("characterImage", characterImage);
    visitor.Field("conversationText", conversationText);
}

void TutorialDialogueView::Awake() {
    UI::WireButton(*this, continueButton, [this] { NextConversation(); });
    UI::WireButton(*this, skipButton, [this] { SkipConversation(); });
}

// Only stores the keys: no text changes and currentStep is not reset, which the controller does on
// opening.
void TutorialDialogueView::SetDialogueKeys(const TutorialConversationKeys& keys) {
    tutorialConversationKeys = keys;
}

void TutorialDialogueView::NextConversation() {
    engine::Log::Debug("Next Conversation.");
    // A tap after the end must not run the finish action a second time.
    if (finished) return;
    ++currentStep;
    const auto& keys = tutorialConversationKeys.conversationKeys;
    if (currentStep < static_cast<int>(keys.size())) {
        LocalizationSystem::LocalizationExtension::SetLocalizedText(conversationText.Get(),
                                                                    keys[currentStep]);
        const auto& moods = tutorialConversationKeys.ownerHappynesses;
        // A line without its own mood gets the owner's usual face rather than the last line's.
        const OwnerHappyness mood =
            currentStep < static_cast<int>(moods.size()) ? moods[currentStep] : OwnerHappyness::normal;
        TutorialActions::SetCharacterImage(characterImage.Get(), mood);
        return;
    }
    // Set before the callback, so a call made from inside it returns at once.
    finished = true;
    if (onFinish) onFinish();
}

void TutorialDialogueView::SkipConversation() {
    if (finished) return;
    finished = true;
    if (onFinish) onFinish();
}

}  // namespace Brisolo::Gameplay
