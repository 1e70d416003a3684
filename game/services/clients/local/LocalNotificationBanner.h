#pragma once
// A notification that came due, shown as a banner at the top of the window over every screen for a
// few seconds; a tap dismisses it early.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisolo::Services {

class LocalNotificationBanner : public engine::Component {
    ENGINE_COMPONENT(LocalNotificationBanner, engine::Component)
public:
    static constexpr float ShownSeconds = 5.0f;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Button> dismissButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Show(const std::string& title, const std::string& body);
    void Dismiss();
};

}  // namespace Brisolo::Services
