/*
 * Opens and closes the error pop-up through the view manager and fills in its labels. ShowView
 * asks the manager to force the view open before it writes the texts, and CloseView asks it to
 * close the view again. With no manager, ShowView still writes the texts and CloseView does
 * nothing.
 */
#include "game/frame/popups/GenericErrorPopup.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(GenericErrorPopup) {
    // The cast picks the overload without arguments, as the class also brings in the base's
    // CloseView.
    type.Method("CloseView", static_cast<void (GenericErrorPopup::*)()>(&GenericErrorPopup::CloseView));
}

void GenericErrorPopup::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("titleText", titleText);
    visitor.Field("messageText", messageText);
    visitor.Field("buttonText", buttonText);
}

void GenericErrorPopup::OnAwake() {
    engine::BindFieldsByName(*this);
}

void GenericErrorPopup::ShowView(const std::optional<std::string>& title,
                                 const std::optional<std::string>& message,
                                 const std::optional<std::string>& button) {
    if (ViewManager* manager = ViewManager::GetInstance())
        manager->ForceOpenViewController<GenericErrorPopup>();
    auto show = [](const engine::Ref<engine::Text>& label, const std::optional<std::string>& text) {
        // An absent text skips its label, while an empty string counts as given and blanks it.
        if (text && label) label->SetText(*text);
    };
    show(titleText, title);
    show(messageText, message);
    show(buttonText, button);
}

void GenericErrorPopup::CloseView() {
    if (ViewManager* manager = ViewManager::GetInstance())
        manager->CloseViewController<GenericErrorPopup>(true);
}

}  // namespace Brisolo::UI
