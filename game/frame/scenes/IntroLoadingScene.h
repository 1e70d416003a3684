#pragma once
// The loading scene's widget: a progress bar that creeps toward the switch's progress (never back)
// and a loading tip picked at random, shown at once and replaced once after a delay.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo {

class GameSceneManager;

class IntroLoadingScene : public engine::Component {
    ENGINE_COMPONENT(IntroLoadingScene, engine::Component)
public:
    std::vector<std::string> tipMessagesKeys = {
        "LoadingTipsLocaleKey.CustomerTips",    "LoadingTipsLocaleKey.DecorationUpgrades",
        "LoadingTipsLocaleKey.Gacha",           "LoadingTipsLocaleKey.IngredientsUpgrades",
        "LoadingTipsLocaleKey.NewRestaurants",  "LoadingTipsLocaleKey.PowerUps",
        "LoadingTipsLocaleKey.RecipeBook",      "LoadingTipsLocaleKey.Stars",
        "LoadingTipsLocaleKey.StationUpgrades", "LoadingTipsLocaleKey.TrashCan",
        "LoadingTipsLocaleKey.WarmingStation"};
    engine::Ref<engine::SceneObject> tipsMessagesHolder;
    float delayBetweenMessages = 3;
    float animationSpeed = 0.5f;  // bar units per second
    engine::Ref<engine::Slider> bar;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;

private:
    engine::Routine TipRoutine();
    void PickTip();

    engine::Ref<LocalizationSystem::LocalizationComponent> localizationComponent;
    engine::Ref<GameSceneManager> gameSceneManagerInstance;
};

}  // namespace Brisolo
