#pragma once
// The unlock popup's widgets: the restaurant's name, description and picture, and its two
// requirements, each marked met (green) or not (red). The unlock button is live and the padlock
// hidden only when both are met.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/map/RestaurantImages.h"

class UnlockRestaurantView : public engine::Component {
    ENGINE_COMPONENT(UnlockRestaurantView, engine::Component)
public:
    static constexpr const char* kSFXButtonIn = "kSFXButtonIn";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> requirement1Text;
    engine::Ref<engine::Text> requirement2Text;
    std::string redSprite;
    std::string greenSprite;
    engine::Ref<engine::Image> requirementStatus1;
    engine::Ref<engine::Image> requirementStatus2;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Button> laterButton;
    engine::Ref<engine::SceneObject> lockObject;
    std::vector<Brisolo::UI::RestaurantImages> restaurantSprites;
    engine::Ref<engine::Image> restaurantImage;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void Init(const std::string& restaurantID, const std::string& title, const std::string& description,
              const std::string& requirement1, const std::string& requirement2, bool requirement1Compelte,
              bool requirement2Complete);
    void PlayButtonSound();
};
