/*
 * Plays the level-up sequence with two cooperating parts: a routine that sets the order and a
 * per-frame Update that fills the counter and the bar. Init resets what is shown and starts the
 * routine, which raises fillingBar, waits until Update lowers it, then lights the new star and
 * pops the reward panels. Init can be called again for another level, since it stops the earlier
 * routine first.
 */
#include "game/progression/upgrades/PrestigeLevelUpView.h"

#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {
namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Picks the object to show for a panel: its particleOwner when set, otherwise the object carrying
// the component. Showing, scaling and waiting all use this choice, so they act on the same object.
engine::SceneObject* OwnerOf(const engine::Ref<ParticleOwner>& panel) {
    if (!panel) return nullptr;
    return panel->particleOwner ? panel->particleOwner.Get() : &panel->gameObject();
}

void ShowOwner(const engine::Ref<ParticleOwner>& panel, bool show) {
    if (engine::SceneObject* owner = OwnerOf(panel)) owner->SetActive(show);
}

void Burst(const engine::Ref<ParticleOwner>& panel) {
    if (panel && panel->pSystem) panel->pSystem->Play();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(PrestigeLevelUpView) {
    type.Method("PlayButtonSound", &PrestigeLevelUpView::PlayButtonSound);
}

void PrestigeLevelUpView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("titleText", titleText);
    visitor.Field("prestigeProgressCounter", prestigeProgressCounter);
    visitor.Field("prestigeTargetText", prestigeTargetText);
    visitor.Field("prestigesObjects", prestigesObjects);
    visitor.Field("coinPanel", coinPanel);
    visitor.Field("coinValueText", coinValueText);
    visitor.Field("gemsPanel", gemsPanel);
    visitor.Field("gemsValueText", gemsValueText);
    visitor.Field("livesPanel", livesPanel);
    visitor.Field("livesValueText", livesValueText);
    visitor.Field("ingredientPanel", ingredientPanel);
    visitor.Field("ingredientValueText", ingredientValueText);
    visitor.Field("ProgressBar", ProgressBar);
    visitor.Field("barFillingSpeed", barFillingSpeed);
}

void PrestigeLevelUpView::Awake() {
    Bind();
}

void PrestigeLevelUpView::Bind() {
    // Init may come before Awake, so both call Bind and the first one does the work.
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this);
}

void PrestigeLevelUpView::Init(const std::string& restaurantName, int prestigeLevel, float,
                               const Models::PrestigeRewards& rewards) {
    Bind();
    // An earlier routine still running would drive the same panels as the new one. With fillingBar
    // down, Update stays idle until the new routine raises it.
    StopRoutine(presenting_);
    fillingBar = false;
    SetLabel(titleText, restaurantName);
    for (const auto& star : prestigesObjects) ShowOwner(star, false);
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    // The goal is looked up with a zero-based index: level 3 asks for index 2. Without a
    // restaurant manager the goal is 0, the counter has nothing to count, and the filling ends
    // with the bar alone.
    prestigeGoal =
        restaurants
            ? static_cast<float>(restaurants->GetRestaurantPrestigeDataForCurrentLevel(prestigeLevel - 1))
            : 0.0f;
    if (prestigeProgressCounter) {
        prestigeProgressCounter->SetValue(0);
        SetLabel(prestigeProgressCounter->Text, "0");
    }
    progressTextValue = 0;
    SetLabel(prestigeTargetText, "/" + std::to_string(static_cast<int>(prestigeGoal)));
    if (ProgressBar) ProgressBar->SetValueWithoutNotify(0);
    for (const auto* panel : {&coinPanel, &gemsPanel, &livesPanel, &ingredientPanel}) {
        ShowOwner(*panel, false);
        // Zero scale gives the pop tween something to grow from and makes ShowPanel's wait for
        // full size start out unmet.
        if (engine::SceneObject* owner = OwnerOf(*panel)) owner->transform.localScale = {0, 0};
    }
    // Lights only the stars earned before: for level 3 those are indexes 0 and 1, while index 2 is
    // left for Presentation to light with its burst.
    for (int index = 0; index < prestigeLevel - 1 && index < static_cast<int>(prestigesObjects.size());
         ++index)
        ShowOwner(prestigesObjects[static_cast<std::size_t>(index)], true);
    engine::Log::Info(
        "Prestige level {} of {}: goal {}, rewards {} coins, {} gems, {} ingredients, {} minutes",
        prestigeLevel, restaurantName, static_cast<int>(prestigeGoal), rewards.softCurrency,
        rewards.hardCurrency, rewards.secretIngredients, rewards.infinityLifesNumber);
    presenting_ = StartRoutine(Presentation(prestigeLevel, rewards));
}

// The rewards are taken by value because the routine goes on after Init has returned, when the
// caller's reference may no longer be valid.
engine::Routine PrestigeLevelUpView::Presentation(int prestigeLevel, Models::PrestigeRewards rewards) {
    co_await engine::NextFrame();
    // Raised before the wait is built, as the wait ends as soon as the flag is down.
    fillingBar = true;
    auto filled = engine::Until([this] { return !fillingBar; });
    co_await filled;
    // A level beyond the number of stars lights none, and the rewards still follow.
    if (prestigeLevel >= 1 && prestigeLevel <= static_cast<int>(prestigesObjects.size())) {
        const auto& star = prestigesObjects[static_cast<std::size_t>(prestigeLevel - 1)];
        ShowOwner(star, true);
        Burst(star);
    }
    co_await engine::Seconds(0.5f);
    co_await ShowPanel(coinPanel, coinValueText, rewards.softCurrency, true);
    co_await ShowPanel(gemsPanel, gemsValueText, rewards.hardCurrency, true);
    co_await ShowPanel(ingredientPanel, ingredientValueText, rewards.secretIngredients, true);
    co_await ShowPanel(livesPanel, livesValueText, rewards.infinityLifesNumber, false);
    engine::Log::Info("Prestige level-up presentation done.");
}

engine::Routine PrestigeLevelUpView::ShowPanel(engine::Ref<ParticleOwner> panel,
                                               engine::Ref<engine::Text> text, int amount, bool waitAfter) {
    // A panel without a reward still takes its one-second turn when waitAfter is set. With coins,
    // no gems and some ingredients, the ingredients start about two seconds after the coins'
    // burst. The last panel passes false and ends at once when empty.
    if (EnableRewardPanelAnimated(panel, text, amount)) {
        engine::SceneObject* owner = OwnerOf(panel);
        // The end of the tween is detected by polling the scale; a missing owner counts as grown,
        // so the sequence cannot hang on it.
        auto grown = engine::Until([owner] { return !owner || owner->transform.localScale.x >= 1; });
        co_await grown;
        Burst(panel);
    } else if (!waitAfter) {
        co_return;
    }
    if (waitAfter) co_await engine::Seconds(1);
}

bool PrestigeLevelUpView::EnableRewardPanelAnimated(const engine::Ref<ParticleOwner>& rewardPanel,
                                                    const engine::Ref<engine::Text>& rewardText,
                                                    int rewardAmount) {
    engine::SceneObject* owner = OwnerOf(rewardPanel);
    // Refuses before anything is touched, so the panel stays hidden as Init left it.
    if (rewardAmount <= 0 || !owner) return false;
    owner->SetActive(true);
    SetLabel(rewardText, std::to_string(rewardAmount));
    engine::ScaleTo(*owner, 1.0f, kPanelPopTime);
    return true;
}

void PrestigeLevelUpView::Update() {
    if (!fillingBar) return;
    const float frame = engine::Time::DeltaTime();
    if (prestigeGoal > progressTextValue) {
        // The step is a share of the goal, so the time does not depend on its size: at the default
        // speed of 4 the counter covers 0.4 of the goal per second and is full after about 2.5
        // seconds. The bar below moves by the same share.
        progressTextValue += barFillingSpeed * prestigeGoal * frame * 0.1f;
        // The label shows whole points capped at the goal: with a goal of 50, 49.9 shows as 49 and
        // an overshoot to 50.2 as 50.
        if (prestigeProgressCounter)
            SetLabel(prestigeProgressCounter->Text,
                     std::to_string(static_cast<int>(std::trunc(std::min(progressTextValue, prestigeGoal)))));
    }
    const float bar = ProgressBar ? ProgressBar->value() : 1.0f;
    if (ProgressBar && bar < 1)
        ProgressBar->SetValueWithoutNotify(std::min(1.0f, bar + frame * 0.1f * barFillingSpeed));
    // Both the counter and the bar must be full, and a missing bar counts as full. Lowering the
    // flag releases Presentation; the reset value is not written to the label, which keeps showing
    // the goal.
    if (prestigeGoal <= progressTextValue && (!ProgressBar || ProgressBar->value() >= 1)) {
        fillingBar = false;
        progressTextValue = 0;
    }
}

void PrestigeLevelUpView::PlayButtonSound() {
    SoundHook::Play(GameConstants::SFX_BUTTON_IN);
}

}  // namespace Brisolo::UI
