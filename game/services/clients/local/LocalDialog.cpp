/*
 * Runs a dialog from its layout to a single answer. OpenLocalLayout builds the overlay and finds
 * the dialog component, Awake binds the fields, and Start wires the buttons to Confirm and Cancel.
 * Those two and OnDestroy meet in Report, which gives a listener at most one answer.
 */
#include "game/services/clients/local/LocalDialog.h"

#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/widgets/ButtonWiring.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalDialog) {
    type.Method("Confirm", &LocalDialog::Confirm);
    type.Method("Cancel", &LocalDialog::Cancel);
}

void LocalDialog::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("confirmButton", confirmButton);
    visitor.Field("cancelButton", cancelButton);
}

void LocalDialog::Awake() {
    engine::BindFieldsByName(*this);
}

void LocalDialog::Start() {
    UI::WireButton(*this, confirmButton, [this] { Confirm(); });
    UI::WireButton(*this, cancelButton, [this] { Cancel(); });
}

void LocalDialog::Confirm() {
    // Reporting comes first, because the destruction leads to OnDestroy, whose Report(false) must
    // find the listener already gone.
    Report(true);
    engine::Engine::Current().Destroy(&gameObject());
}

void LocalDialog::Cancel() {
    Report(false);
    engine::Engine::Current().Destroy(&gameObject());
}

void LocalDialog::OnDestroy() {
    Report(false);
}

void LocalDialog::Report(bool confirmed) {
    if (!onAnswer_) return;
    // The listener is cleared before it is called, so a callback that closes the dialog gets no
    // second answer, and one that sets a new listener does not lose it.
    std::function<void(bool)> answer = std::move(onAnswer_);
    onAnswer_ = nullptr;
    answer(confirmed);
}

engine::Component* OpenLocalLayout(engine::Engine& engine, const std::string& layout,
                                   const engine::TypeInfo& type, const std::string& who) {
    engine::DocumentSource* documents = engine.Service<engine::DocumentSource>();
    std::string error = "no document source";
    std::shared_ptr<const engine::Json> document =
        documents ? documents->LoadDocument(layout, error) : nullptr;
    engine::SceneObject* root = document ? engine::InstantiatePrefab(*document) : nullptr;
    engine::Component* found = nullptr;
    // There is no early exit, so with several matching components the last one is returned.
    if (root)
        for (engine::Component* component : root->GetComponents<engine::Component>())
            if (component->GetType().IsA(type)) found = component;
    if (!found) {
        engine::Log::Error("{}: \"{}\" cannot be shown: {}", who, layout,
                           document ? "it holds no " + type.Name() : error);
        if (root) engine.Destroy(root);
        return nullptr;
    }
    engine.MarkPersistent(*root);
    return found;
}

}  // namespace Brisolo::Services
