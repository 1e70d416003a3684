/*
 * Runs a popup that offers two ways to shorten a cook: pay gems to finish it, or watch a video.
 * Init must come before a press, since it stores the price and the two callbacks that the button
 * handlers use later; Start ties the buttons to those handlers. The view holds no oven: what
 * finishing or shortening means lies in the callbacks it was given. Paying runs its callback at
 * once, while the video path hands a closure to the video view and runs the second callback
 * through this popup's close.
 */
#include "game/meta/powerups/legacy/AccelerateRecipeView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include <fmt/format.h>

#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/legacy/AccelerateRecipeVideoView.h"
#include "game/meta/powerups/legacy/QueueView.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(AccelerateRecipeViewController) {}
ENGINE_REGISTER_COMPONENT(AccelerateRecipeView) {
    type.Method("Finish", &AccelerateRecipeView::Finish);
    type.Method("WatchVideo", &AccelerateRecipeView::WatchVideo);
    type.Method("Close", &AccelerateRecipeView::Close);
    type.Method("OpenView", &AccelerateRecipeView::OpenView);
}

void AccelerateRecipeView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("skillImage", skillImage);
    visitor.Field("hurryMinutesText", hurryMinutesText);
    visitor.Field("finishButtonText", finishButtonText);
    visitor.Field("finishButton", finishButton);
    visitor.Field("videoButton", videoButton);
    visitor.Field("closeButton", closeButton);
}

void AccelerateRecipeView::Start() {
    WireButton(*this, finishButton, [this] { Finish(); });
    WireButton(*this, videoButton, [this] { WatchVideo(); });
    WireButton(*this, closeButton, [this] { Close(); });
}

void AccelerateRecipeView::Init(std::shared_ptr<const engine::Sprite> sprite, std::int32_t gems,
                                std::function<void()> obtainPowerUp,
                                std::function<void()> decreaseCookingTime) {
    // Finish checks the balance against this same number and then removes it, so the label and the
    // charge agree.
    price = gems;
    ObtainPowerUp = std::move(obtainPowerUp);
    DecreaseCookingTime = std::move(decreaseCookingTime);
    if (skillImage) skillImage->SetSprite(std::move(sprite));
    if (hurryMinutesText) {
        hurryMinutesText->UpdateText(kHurryMinutesKey);
        hurryMinutesText->ChangeParameter("minutes", std::to_string(kHurryMinutes));
    }
    if (finishButtonText) finishButtonText->SetText(fmt::format("<sprite index=0> {}", price));
}

// The balance test is inclusive: with a price of 4, a balance of 4 pays and a balance of 3 goes to
// the gem offer. A missing manager or missing player data takes the offer path too, so
// ObtainPowerUp runs only after RemoveHC has been called.
void AccelerateRecipeView::Finish() {
    const auto* player = Managers::PlayerManager::GetInstance();
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    ViewManager* views = ViewManager::GetInstance();
    if (player && player->playerData && economy && player->playerData->hcAmount >= price) {
        if (views) views->CloseViewController<AccelerateRecipeViewController>(true);
        economy->RemoveHC(price);
        if (ObtainPowerUp) ObtainPowerUp();
        PlayPowerUpSound("kSFXShopBuy");
        return;
    }
    Managers::PlayerEconomyManager::OpenCurrencyOfferViewController(
        {.currency = Currency::HC, .amountOffered = std::to_string(price), .price = "1.99", .callback = {}});
    if (views) views->CloseViewController<AccelerateRecipeViewController>(true);
}

void AccelerateRecipeView::WatchVideo() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    views->PopViewController<AccelerateRecipeVideoViewController>();
    // The closure given to the video view runs later, so it holds a Ref and tests it before use
    // instead of relying on a plain this.
    engine::Ref<AccelerateRecipeView> self(this);
    if (auto* video = views->GetViewController<AccelerateRecipeVideoViewController>())
        if (auto* offer = video->gameObject().GetComponent<AccelerateRecipeVideoView>())
            offer->Init([self] {
                ViewManager* manager = ViewManager::GetInstance();
                if (!self || !manager) return;
                // Copied out of the view so that the close callback needs nothing from it while
                // the popup goes away.
                std::function<void()> cut = self->DecreaseCookingTime;
                manager->CloseViewController<AccelerateRecipeViewController>(true, [cut] {
                    if (cut) cut();
                });
            });
}

void AccelerateRecipeView::Close() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<AccelerateRecipeViewController>(true);
}

void AccelerateRecipeView::OpenView() {
    QueueViewOrWarn(ViewType::Of<AccelerateRecipeViewController>());
}

}  // namespace Brisolo::UI
