#pragma once
// One mission on the daily goals screen: its description, progress bar and label, and the looks of a
// mission in progress, done (collect button) and collected (check mark). It shows the very record of
// the player's mission list, so a collect here is a change of the saved data.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"
#include "game/progression/records/MissionData.h"

namespace Brisolo::UI {

class DailyMissionBox : public engine::Component {
    ENGINE_COMPONENT(DailyMissionBox, engine::Component)
public:
    static constexpr const char* dailyMissionRecipesDescriptionLocaleKey =
        "DailyMissionRecipesDescriptionLocaleKey";
    static constexpr const char* dailyMissionClientsDescriptionLocaleKey =
        "DailyMissionClientsDescriptionLocaleKey";
    static constexpr const char* dailyMissionCoinsDescriptionLocaleKey =
        "DailyMissionCoinsDescriptionLocaleKey";
    static constexpr const char* recipe = "recipe";
    static constexpr const char* restaurant = "restaurant";
    static constexpr const char* count = "count";

    engine::Ref<LocalizationSystem::LocalizationComponent> descriptionText;
    engine::Ref<engine::Text> sliderTextAmount;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Image> restaurantImage;
    engine::Ref<engine::Image> recipeImage;
    engine::Ref<engine::SceneObject> darkBackgroundImage;
    engine::Ref<engine::SceneObject> greenCheckImage;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Init(Managers::MissionData* data);
    void UpdateSliderBar(int amount, int maximum);
    void UpdateState();
    void UpdateState(Managers::MissionBoxState state);
    void SetDescriptionText();
    bool HasRecipeData() const;
    void UpdateRecipe(const std::string& recipeName, const std::string& imageName, const std::string& atlas,
                      const std::string& restaurantId);
    void UpdateRecipeImage();
    // The collect button: marks the mission collected, pays its gem and saves.
    void GetMissionReward();
    Managers::MissionData* GetMissionData() const { return missionData; }

private:
    Managers::MissionData* missionData = nullptr;
};

}  // namespace Brisolo::UI
