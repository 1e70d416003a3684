#pragma once
// The owner's lines at a season's first level, one at a time with the owner's face for each: continue
// shows the next line, skip ends at once. Past the last line, or on skip, the finish action runs once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/tutorial/TutorialRecipesData.h"

namespace Brisolo::Gameplay {

class TutorialDialogueView : public engine::Component {
    ENGINE_COMPONENT(TutorialDialogueView, engine::Component)
public:
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> conversationText;
    int currentStep = -1;
    bool finished = false;
    std::function<void()> onFinish;
    TutorialConversationKeys tutorialConversationKeys;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void SetDialogueKeys(const TutorialConversationKeys& keys);
    void NextConversation();
    void SkipConversation();
};

}  // namespace Brisolo::Gameplay
