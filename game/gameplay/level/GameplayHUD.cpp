/*
 * Level values are pushed in from outside and written to whichever widgets are present; an unset
 * widget is skipped while the number is still stored. InitHud takes the star tiers and level
 * number at once and shows the display after a delay, and from then on coins add up towards the
 * first tier. The clock's colour depends on the full time, so SetMaxTime has to come before
 * UpdateTime.
 */
#include "game/gameplay/level/GameplayHUD.h"

#include <cmath>

#include "engine/ui/FieldBinding.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/level/LevelClock.h"
#include "game/gameplay/level/RecipeBookOpener.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(GameplayHUD) {
    // InitHud schedules this method by its name, so the string here and the one given to Invoke
    // must stay the same.
    type.Method("DelayedInit", &GameplayHUD::DelayedInit);
    type.Method("OpenCookBook", &GameplayHUD::OpenCookBook);
    type.Method("PauseGame", &GameplayHUD::PauseGame);
}

void GameplayHUD::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("display", display);
    visitor.Field("timeText", timeText);
    visitor.Field("starText", starText);
    visitor.Field("customersServedText", customersServedText);
    visitor.Field("customersHappyText", customersHappyText);
    visitor.Field("goldenStar", goldenStar);
    visitor.Field("bar", bar);
    visitor.Field("restriction", restriction);
    visitor.Field("pauseButton", pauseButton);
    visitor.Field("recipeBookButton", recipeBookButton);
    visitor.Field("plentyTimeColor", plentyTimeColor);
    visitor.Field("shortTimeColor", shortTimeColor);
    visitor.Field("criticalTimeColor", criticalTimeColor);
}

void GameplayHUD::Awake() {
    engine::BindFieldsByName(*this);
}

void GameplayHUD::Start() {
    if (pauseButton) pauseButton->onClick.Subscribe(*this, [this] { PauseGame(); });
    if (recipeBookButton) recipeBookButton->onClick.Subscribe(*this, [this] { OpenCookBook(); });
}

void GameplayHUD::ShowDisplay(bool shown) {
    if (display) display->SetActive(shown);
}

void GameplayHUD::InitHud(const Models::StarsTier& tier, int number) {
    tiers = tier;
    levelNumber = number;
    coins = 0;
    SetSecondaryGoals(number);
    Invoke("DelayedInit", kShowDelay);
}

// Reads tiers and coins as they stand when the delay ends, so the values InitHud stored must not
// be cleared in between.
void GameplayHUD::DelayedInit() {
    ShowDisplay(true);
    if (bar) bar->ResetBar();
    UpdateStarText(static_cast<int>(coins), tiers.firstTier);
}

// The first record whose level equals the given number fills the goals widget. With no match, or
// no restaurant content, the widget is hidden, so the goals of an earlier level do not linger.
void GameplayHUD::SetSecondaryGoals(int level) {
    OptionalGoalsComponent* goals = restriction.Get();
    if (!goals) return;
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    if (const auto content = restaurants ? restaurants->CurrentRestaurantData() : nullptr) {
        for (const auto& objectives : content->levelObjectives) {
            if (!objectives || objectives->level != level) continue;
            goals->GetSceneObject()->SetActive(true);
            goals->InitGoals(false, *objectives, nullptr);
            return;
        }
    }
    goals->GetSceneObject()->SetActive(false);
}

void GameplayHUD::ResetUI() {
    coins = 0;
    if (bar) bar->ResetBar();
    if (goldenStar) goldenStar->SetActive(false);
    // Only the text: the tiers may still be those of the last level, or none yet.
    WriteStarText(0, tiers.firstTier);
}

void GameplayHUD::HideHud() {
    ShowDisplay(false);
    if (goldenStar) goldenStar->SetActive(false);
    coins = 0;
    UpdateTime(0);
    UpdateProgressBar(0);
    if (bar) bar->ResetBar();
}

void GameplayHUD::UpdateTime(float gameTime) {
    // Stored before the text is checked, so shownTime is right even in a scene without a clock
    // text.
    shownTime = gameTime;
    engine::Text* text = timeText.Get();
    if (!text) return;
    text->SetText(LevelClockText(gameTime));
    switch (LevelClockWarningAt(gameTime, totalTime)) {
        case LevelClockWarning::Critical:
            text->color = criticalTimeColor;
            break;
        case LevelClockWarning::Short:
            text->color = shortTimeColor;
            break;
        case LevelClockWarning::Plenty:
            text->color = plentyTimeColor;
            break;
    }
}

// Takes the coins just gained, not the total. With a first tier of 200, gains of 30 and 20 fill
// the bar to 50 / 200 = 0.25. The fraction is not capped here, and a tier of 0 skips the bar to
// avoid dividing by zero.
void GameplayHUD::UpdateProgressBar(float coin) {
    coins += coin;
    if (bar && tiers.firstTier > 0) bar->FillBar(coins / static_cast<float>(tiers.firstTier));
    // The cast drops fractions: 99.9 coins against a target of 100 show as "99/100" and leave the
    // golden star unlit.
    UpdateStarText(static_cast<int>(coins), tiers.firstTier);
}

void GameplayHUD::WriteStarText(int stars, int minToWin) {
    if (starText) starText->SetText(std::to_string(stars) + "/" + std::to_string(minToWin));
}

// Only ever lights the golden star; switching it off is left to ResetUI and HideHud.
void GameplayHUD::UpdateStarText(int stars, int minToWin) {
    WriteStarText(stars, minToWin);
    if (stars >= minToWin && goldenStar) goldenStar->SetActive(true);
}

// Despite the name, count is the new total and replaces the old one; the same holds for
// AddCustomerHappy.
void GameplayHUD::AddCustomerServed(int count) {
    customersServed = count;
    if (customersServedText) customersServedText->SetText(std::to_string(count));
}

void GameplayHUD::AddCustomerHappy(int count) {
    customersHappy = count;
    if (customersHappyText) customersHappyText->SetText(std::to_string(count));
}

void GameplayHUD::OpenCookBook() {
    OpenRecipeBook();
}

void GameplayHUD::PauseGame() {
    // The manager decides whether a pause is allowed, so a press may have no effect.
    if (GameplayManager* level = GameplayManager::GetInstance()) level->PauseGame();
}

}  // namespace Brisolo::Gameplay
