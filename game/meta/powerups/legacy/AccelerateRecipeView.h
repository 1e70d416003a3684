/*
 * Keeps the state that lasts from Init to a button press: the price and two callbacks, next to the
 * widgets that show the offer. A new Init replaces the whole offer that the handlers act on.
 */
#pragma once
// The earlier hurry popup: finish a cooking power-up for gems, or go to the video offer that takes
// 30 minutes off.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::UI {

// Adds no behaviour to ViewController; its type is the key by which the view opens and closes the
// popup through the ViewManager.
class AccelerateRecipeViewController : public ViewController {
    ENGINE_COMPONENT(AccelerateRecipeViewController, ViewController)
};

class AccelerateRecipeView : public engine::Component {
    ENGINE_COMPONENT(AccelerateRecipeView, engine::Component)
public:
    static constexpr const char* kHurryMinutesKey = "HurryCraftingWatchDescriptionLocaleKey";
    // Only fills the text. The cut itself is made by the DecreaseCookingTime callback, so a change
    // here must be matched there.
    static constexpr int kHurryMinutes = 30;

    engine::Ref<engine::Image> skillImage;
    engine::Ref<LocalizationSystem::LocalizationComponent> hurryMinutesText;
    engine::Ref<engine::Text> finishButtonText;
    engine::Ref<engine::Button> finishButton;
    engine::Ref<engine::Button> videoButton;
    engine::Ref<engine::Button> closeButton;
    std::int32_t price = 0;
    // Empty until Init, and tested before the call, so a popup without a callback still charges
    // and closes.
    std::function<void()> ObtainPowerUp;
    std::function<void()> DecreaseCookingTime;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void Init(std::shared_ptr<const engine::Sprite> sprite, std::int32_t gems,
              std::function<void()> obtainPowerUp, std::function<void()> decreaseCookingTime);
    void Finish();
    void WatchVideo();
    void Close();
    void OpenView();
};

}  // namespace Brisolo::UI
