#pragma once
// The display over a map building: the restaurant's name, and a padlock, a check mark (it can be
// unlocked) or its prestige stars with the in-progress or highest-prestige frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class RestaurantUIElement : public engine::Component {
    ENGINE_COMPONENT(RestaurantUIElement, engine::Component)
public:
    engine::Ref<engine::Text> levelText;
    std::vector<engine::Ref<engine::SceneObject>> prestigeObjects;
    engine::Ref<engine::SceneObject> lockButton;
    engine::Ref<engine::SceneObject> checkObject;
    engine::Ref<engine::SceneObject> prestigePanel;
    engine::Ref<engine::SceneObject> maxPrestigeImage;
    engine::Ref<engine::SceneObject> inPrgoressPrestigeImage;
    engine::Ref<engine::Button> actionButton;
    std::string restaurantId;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void UpdateLevelUI(int prestigePoints);
    void AddActionToButton(std::function<void()> action);
    void UpdateLevelText(const std::string& text);
};

}  // namespace Brisolo::UI
