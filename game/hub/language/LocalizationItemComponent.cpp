/*
 * Handles a press on a language entry in three steps: change the language, report the choice to
 * analytics, close the picker. Each step looks up its own manager and is skipped alone when that
 * manager is absent, so a missing analytics service does not keep the picker open.
 */
#include "game/hub/language/LocalizationItemComponent.h"

#include <string>

#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/hub/language/SetLocalizationViewController.h"
#include "game/services/analytics/AttributionManager.h"

namespace Brisolo::LocalizationSystem {

ENGINE_REGISTER_COMPONENT(LocalizationItemComponent) {
    type.Method("SetLocalization", &LocalizationItemComponent::SetLocalization);
}

void LocalizationItemComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("systemLanguage", systemLanguage);
}

// The language is not compared with the current one, so a press on the entry already in use goes
// through the same steps.
void LocalizationItemComponent::SetLocalization() {
    if (auto* manager = LocalizationManager::GetInstance()) manager->ChangeLanguage(systemLanguage);
    if (auto* attribution = Managers::AttributionManager::GetInstance()) {
        const Services::AnalyticsEnum locale{
            "SystemLanguage", std::string(engine::SystemLanguageName(systemLanguage)), systemLanguage};
        attribution->SendEvent({{"vlocale", locale}}, GameConstants::VM_CHANGE_LOCALE);
    }
    if (auto* views = ViewManager::GetInstance())
        views->CloseViewController<SetLocalizationViewController>(true);
}

}  // namespace Brisolo::LocalizationSystem
