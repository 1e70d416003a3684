/*
 * Opens and closes the language picker through the view manager, with a button sound for each. Its
 * two actions are registered by name, so the strings are part of the contract with whatever calls
 * them.
 */
#include "game/hub/language/LocalizationsView.h"

#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/language/SetLocalizationViewController.h"

namespace Brisolo::LocalizationSystem {

ENGINE_REGISTER_COMPONENT(LocalizationsView) {
    type.Method("OpenView", &LocalizationsView::OpenView);
    type.Method("CloseView", &LocalizationsView::CloseView);
}

namespace {

void PlaySound(const std::string& id) {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(id);
}

}  // namespace

void LocalizationsView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("kSFXButtonOut", kSFXButtonOut);
}

void LocalizationsView::OpenView() {
    ViewManager* views = ViewManager::GetInstance();
    // This test comes before the sound, so a press refused because another view is open stays
    // silent.
    if (!views || views->HasAnyViewOpened()) return;
    PlaySound(GameConstants::SFX_BUTTON_IN);
    views->OpenViewController<SetLocalizationViewController>();
}

void LocalizationsView::CloseView() {
    // Unlike opening, closing plays its sound first and does not depend on a view manager being
    // there.
    PlaySound(kSFXButtonOut);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<SetLocalizationViewController>(true);
}

}  // namespace Brisolo::LocalizationSystem
