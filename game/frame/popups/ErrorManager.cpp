/*
 * Shows error texts in a pop-up that is built on demand. ShowError uses the pop-up its reference
 * still reaches, and otherwise has CreatePopup load the layout document, instantiate it and find
 * the pop-up component inside. A step that fails is logged and yields null, and ShowError then
 * shows nothing.
 */
#include "game/frame/popups/ErrorManager.h"

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

namespace Brisolo::Managers {

ENGINE_REGISTER_COMPONENT(ErrorManager) {}

void ErrorManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("genericPopupTemplate", genericPopupTemplate);
}

void ErrorManager::ShowError(const std::optional<std::string>& title,
                             const std::optional<std::string>& message,
                             const std::optional<std::string>& button) {
    UI::GenericErrorPopup* popup = popup_ ? popup_.Get() : CreatePopup();
    if (popup) popup->ShowView(title, message, button);
}

UI::GenericErrorPopup* ErrorManager::CreatePopup() {
    engine::Engine& engine = engine::Engine::Current();
    engine::DocumentSource* documents = engine.Service<engine::DocumentSource>();
    if (!documents) {
        engine::Log::Error("ErrorManager: no document source to build {} from", genericPopupTemplate);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const engine::Json> layout = documents->LoadDocument(genericPopupTemplate, error);
    // A null layout skips the build, so a failed load and a failed build end in the same check
    // below.
    engine::SceneObject* root = layout ? engine::InstantiatePrefab(*layout) : nullptr;
    if (!root) {
        engine::Log::Error("ErrorManager: cannot build the error pop-up {}: {}", genericPopupTemplate, error);
        return nullptr;
    }
    popup_.Reset(root->GetComponentInChildren<UI::GenericErrorPopup>(true));
    if (!popup_) {
        engine::Log::Error("ErrorManager: {} holds no GenericErrorPopup", genericPopupTemplate);
        // The objects already exist by now; left alone, each further error would add another
        // unusable copy.
        engine.Destroy(root);
    }
    return popup_.Get();
}

}  // namespace Brisolo::Managers
