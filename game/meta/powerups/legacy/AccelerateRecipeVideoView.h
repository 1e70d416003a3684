/*
 * Splits the offer in two: an empty controller whose type names the popup to the view manager, and
 * a component that holds its text, buttons and callback. Init has to run before the offer is used:
 * without it the description is not filled, and a rewarded video closes the popup with nothing
 * further run.
 */
#pragma once
// The video offer of the earlier hurry popup: a rewarded video takes 30 minutes off the cooking.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::UI {

class AccelerateRecipeVideoViewController : public ViewController {
    ENGINE_COMPONENT(AccelerateRecipeVideoViewController, ViewController)
};

class AccelerateRecipeVideoView : public engine::Component {
    ENGINE_COMPONENT(AccelerateRecipeVideoView, engine::Component)
public:
    static constexpr const char* kDescriptionKey = "HurryCraftingVideoAdPopupLocaleKey";
    static constexpr const char* kRewardView = "VideoRewardViewController";
    static constexpr const char* kGiveUpView = "VideoGiveupViewController";
    static constexpr int kHurryMinutes = 30;

    engine::Ref<LocalizationSystem::LocalizationComponent> descriptionText;
    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> noButton;
    // Run after a rewarded video only; an unrewarded one or the no button leaves it uncalled.
    std::function<void()> CloseViewAfterVideo;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void Init(std::function<void()> closeViewAfterVideo);
    void WatchVideo();
    void OnVideoEnd(bool rewarded);
    void Close();
    void OpenView();
};

}  // namespace Brisolo::UI
