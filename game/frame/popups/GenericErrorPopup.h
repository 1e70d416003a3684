#pragma once
// The error pop-up any feature may raise (through ErrorManager). Its labels keep their authored
// texts unless a caller gives its own.
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GenericErrorPopup : public ViewController {
    ENGINE_COMPONENT(GenericErrorPopup, ViewController)
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> buttonText;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Force-opens the pop-up (every open view slides out first) and sets the texts given.
    void ShowView(const std::optional<std::string>& title = std::nullopt,
                  const std::optional<std::string>& message = std::nullopt,
                  const std::optional<std::string>& button = std::nullopt);
    // The pop-up's button: closes it through the view manager, animated and with the close sound.
    using ViewController::CloseView;
    void CloseView();

protected:
    void OnAwake() override;
};

}  // namespace Brisolo::UI
