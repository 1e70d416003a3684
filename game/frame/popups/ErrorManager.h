#pragma once
// Raises the shared error pop-up. The pop-up is made from its layout on first use, as a root of
// the active scene, and made again when that scene has gone.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/frame/SingletonInstance.h"
#include "game/frame/popups/GenericErrorPopup.h"

namespace Brisolo::Managers {

class ErrorManager : public SingletonInstance<ErrorManager> {
    ENGINE_COMPONENT(ErrorManager, engine::Component)
public:
    // The layout key of the pop-up.
    std::string genericPopupTemplate = "ui/GenericErrorPopup";

    void VisitFields(engine::FieldVisitor& visitor) override;

    void ShowError(const std::optional<std::string>& title = std::nullopt,
                   const std::optional<std::string>& message = std::nullopt,
                   const std::optional<std::string>& button = std::nullopt);

    // The pop-up made last, while it lives.
    UI::GenericErrorPopup* Popup() const { return popup_.Get(); }

private:
    UI::GenericErrorPopup* CreatePopup();

    engine::Ref<UI::GenericErrorPopup> popup_;
};

}  // namespace Brisolo::Managers
