/*
 * Fills a banner with a notification's texts and removes it after ShownSeconds or on a press of
 * its button, whichever comes first.
 */
#include "game/services/clients/local/LocalNotificationBanner.h"

#include "engine/core/Engine.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/widgets/ButtonWiring.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalNotificationBanner) {
    // Show passes this name to Invoke as text, so both must change together.
    type.Method("Dismiss", &LocalNotificationBanner::Dismiss);
}

void LocalNotificationBanner::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("titleText", titleText);
    visitor.Field("bodyText", bodyText);
    visitor.Field("dismissButton", dismissButton);
}

void LocalNotificationBanner::Awake() {
    engine::BindFieldsByName(*this);
}

void LocalNotificationBanner::Start() {
    UI::WireButton(*this, dismissButton, [this] { Dismiss(); });
}

void LocalNotificationBanner::Show(const std::string& title, const std::string& body) {
    // Either text may be missing from the layout; the removal is scheduled all the same.
    if (titleText) titleText->SetText(title);
    if (bodyText) bodyText->SetText(body);
    Invoke("Dismiss", ShownSeconds);
}

void LocalNotificationBanner::Dismiss() {
    engine::Engine::Current().Destroy(&gameObject());
}

}  // namespace Brisolo::Services
