/*
 * Plays the rating animation for a level's coins. SetStars works out the target fill, starts the
 * reactions and raises fillingCoins; Update then advances the bar each frame until it reaches the
 * target, and FinishFilling puts out the stars that were missed and lowers the flag. The
 * arithmetic comes from LevelRating, using this view's marks.
 */
#include "game/hub/level/unopened/LevelRatingPopUpView.h"

#include <algorithm>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/level/unopened/LevelRatingPopUpViewController.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(LevelRatingPopUpView) {
    type.Method("CloseView", &LevelRatingPopUpView::CloseView);
}

void LevelRatingPopUpView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("smallStars", smallStars);
    visitor.Field("managerAnim", managerAnim);
    visitor.Field("coinAnim", coinAnim);
    visitor.Field("coinRain", coinRain);
    visitor.Field("fillImage", fillImage);
    visitor.Field("managerText", managerText);
    visitor.Field("managerImage", managerImage);
    visitor.Field("backgroundImage", backgroundImage);
    visitor.Field("normalBackgroundSprite", normalBackgroundSprite);
    visitor.Field("hardBackgroundSprite", hardBackgroundSprite);
    visitor.Field("fillAnimationSpeed", fillAnimationSpeed);
    visitor.Field("nextSceneDelay", nextSceneDelay);
}

float LevelRatingPopUpView::CaluclueTierPercentage(float coins, const Models::StarsTier& tiers) const {
    return LevelRating::TierPercentage(coins, tiers, marks);
}

void LevelRatingPopUpView::UpdateImages(bool isNormalMode) {
    const std::string& sprite = isNormalMode ? normalBackgroundSprite : hardBackgroundSprite;
    // An empty sprite name leaves the current background in place.
    if (backgroundImage && !sprite.empty()) backgroundImage->LoadSprite(sprite);
}

void LevelRatingPopUpView::SetStars(float coins, const Models::StarsTier& tiers) {
    targetFillValue = CaluclueTierPercentage(coins, tiers);
    const LevelRating::Outcome outcome = LevelRating::OutcomeFor(coins, tiers);
    LocalizationSystem::LocalizationExtension::SetLocalizedText(managerText.Get(), outcome.messageKey);
    if (coinRain) coinRain->Play();
    // From here Update drives the bar; the flag stays up until FinishFilling.
    fillingCoins = true;
    if (managerAnim) managerAnim->SetTrigger(outcome.face);
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    // The face serves as both animator trigger and sprite name: "happy" loads the atlas path
    // followed by "[happy]".
    if (managerImage && restaurants && restaurants->RestaurantRecipeAtlasPath())
        managerImage->LoadSprite(*restaurants->RestaurantRecipeAtlasPath() + "[" + outcome.face + "]");
    if (auto* audio = Managers::AudioManager::GetInstance()) {
        audio->PlaySound(outcome.mainSound);
        audio->StartRoutine(audio->PlaySounds(outcome.starSounds));
    }
}

void LevelRatingPopUpView::Update() {
    if (fillingCoins) FillBarAnimated(engine::Time::DeltaTime());
}

// The step is scaled by frame time, so at 0.5 a full bar takes 2 s at any frame rate. Clamping to
// the target lets the fill land on it exactly, and the following frame finishes. A target of 0
// finishes on the first frame.
void LevelRatingPopUpView::FillBarAnimated(float deltaTime) {
    if (!fillImage) return;
    if (fillImage->fillAmount < targetFillValue) {
        fillImage->fillAmount =
            std::min(targetFillValue, fillImage->fillAmount + fillAnimationSpeed * deltaTime);
        const int lit = LevelRating::StarsLitAt(fillImage->fillAmount, marks);
        // The stars are lit in order from the first, and the size check allows for fewer stars in
        // the scene than marks.
        for (int i = 0; i < lit && i < int(smallStars.size()); ++i)
            if (smallStars[std::size_t(i)]) smallStars[std::size_t(i)]->SetTrigger(starOn);
        return;
    }
    FinishFilling();
}

void LevelRatingPopUpView::FinishFilling() {
    if (coinRain) coinRain->Stop();
    engine::Log::Info("fillingCoins false");
    if (coinAnim) coinAnim->SetTrigger("idle");
    // Stars count from 1 here and the vector from 0. A target of 0.6 starts at star 3, so that one
    // alone goes out; a start of 4 skips the loop.
    for (int star = LevelRating::FirstStarLostAt(targetFillValue, marks); star <= 3; ++star)
        if (star <= int(smallStars.size()) && smallStars[std::size_t(star - 1)])
            smallStars[std::size_t(star - 1)]->SetTrigger(starLose);
    fillingCoins = false;
}

void LevelRatingPopUpView::CloseView() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<LevelRatingPopUpViewController>(true);
}

}  // namespace Brisolo::UI
