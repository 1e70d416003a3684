/*
 * Polls the current language in each Update and shows or hides the selection mark to match, so a
 * change made elsewhere is picked up without a notification.
 */
#include "game/hub/language/LocalizationButton.h"

#include "game/localization/LocalizationManager.h"

namespace Brisolo::LocalizationSystem {

ENGINE_REGISTER_COMPONENT(LocalizationButton) {}

void LocalizationButton::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("systemLanguage", systemLanguage);
    visitor.Field("selectionTag", selectionTag);
}

void LocalizationButton::Update() {
    engine::SceneObject* tag = selectionTag.Get();
    const LocalizationManager* manager = LocalizationManager::GetInstance();
    if (!tag || !manager) return;
    const auto current = manager->GetCurrentLocalizationData();
    // With no current language data the entry counts as unselected and its mark is hidden.
    const bool selected = current && current->systemLanguage == systemLanguage;
    // SetActive is called on a change of state, not on every update.
    if (tag->activeSelf() != selected) tag->SetActive(selected);
}

}  // namespace Brisolo::LocalizationSystem
