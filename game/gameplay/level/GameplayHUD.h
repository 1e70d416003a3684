#pragma once
// The level display of a restaurant scene: the clock with its warning colours, the level's coins
// against the one-star target with a bar and a golden star, the served and happy customers, the
// level's optional goals, the pause and recipe-book buttons. Its widgets sit under `display`, which
// stays hidden between levels; the level manager feeds it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/StarsTier.h"
#include "game/frame/widgets/AnimatedProgressBar.h"
#include "game/gameplay/level/OptionalGoalsComponent.h"

namespace Brisolo::Gameplay {

class GameplayHUD : public engine::Component {
    ENGINE_COMPONENT(GameplayHUD, engine::Component)
public:
    static constexpr float kShowDelay = 1.5f;

    engine::Ref<engine::SceneObject> display;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> starText;
    engine::Ref<engine::Text> customersServedText;
    engine::Ref<engine::Text> customersHappyText;
    engine::Ref<engine::SceneObject> goldenStar;
    engine::Ref<AnimatedProgressBar> bar;
    engine::Ref<OptionalGoalsComponent> restriction;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> recipeBookButton;
    // The clock's colour with plenty of time, at half the time or less, at a tenth or less.
    engine::Color plentyTimeColor{0.36f, 0.75f, 0.54f, 1};
    engine::Color shortTimeColor{0.97f, 0.77f, 0.28f, 1};
    engine::Color criticalTimeColor{0.91f, 0.33f, 0.24f, 1};

    Models::StarsTier tiers;
    float coins = 0;
    float totalTime = 0;  // the level's full time, the base of the clock's colours
    float shownTime = 0;
    int customersServed = 0;
    int customersHappy = 0;
    int levelNumber = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    bool IsShown() const { return display && display->activeSelf(); }
    void InitHud(const Models::StarsTier& tier, int number);
    void DelayedInit();
    void SetSecondaryGoals(int level);
    void ResetUI();
    void HideHud();
    void SetMaxTime(float maxTime) { totalTime = maxTime; }
    void UpdateTime(float gameTime);
    void UpdateProgressBar(float coin);
    void UpdateStarText(int stars, int minToWin);
    void AddCustomerServed(int count);
    void AddCustomerHappy(int count);
    void OpenCookBook();
    void PauseGame();

private:
    void ShowDisplay(bool shown);
    void WriteStarText(int stars, int minToWin);
};

}  // namespace Brisolo::Gameplay
