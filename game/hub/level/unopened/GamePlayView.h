#pragma once
// A gameplay overlay the live level does not use (the level display does its work): a pause button
// that does nothing, the clients and time labels, the gold amount and a bar.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GamePlayViewController : public ViewController {
    ENGINE_COMPONENT(GamePlayViewController, ViewController)
};

class GamePlayView : public engine::Component {
    ENGINE_COMPONENT(GamePlayView, engine::Component)
public:
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> clientsText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> goldAmmount;
    engine::Ref<engine::Image> barFill;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void PauseGame() {}
    static void SetText(engine::Text* label, const std::string& text);
    static void SetFillBar(engine::Image* image, float fill);
};

}  // namespace Brisolo::UI
