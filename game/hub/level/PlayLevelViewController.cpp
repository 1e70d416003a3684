/*
 * Joins the level start screen's widgets to the managers that hold the player's progress. Waking
 * finds the view; opening refreshes the restaurant's cursor, fills the view from it and gives the
 * view a callback that leads back into PlayGame. PlayGame runs its checks in order and reads the
 * level number before the screen is closed or the level started. The view's isOpeningLevel flag is
 * shared state, raised at a press and lowered on open and close.
 */
#include "game/hub/level/PlayLevelViewController.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/content/ContentIndexOutOfRange.h"
#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/hub/level/PlayLevelView.h"
#include "game/progression/LevelNumber.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/LevelEventParameters.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PlayLevelViewController) {
    type.Method("PlayGame", &PlayLevelViewController::PlayGame);
}

void PlayLevelViewController::OnAwake() {
    if (viewContent) view = viewContent->GetComponent<PlayLevelView>();
}

void PlayLevelViewController::OnOpen() {
    if (!view) return;
    view->isOpeningLevel = false;
    auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants) return;
    // The cursor is refreshed first, because the level and season passed to Init are read from it
    // in the next statement.
    restaurants->UpdateLevelInfo();
    // The callback holds a bare pointer to this controller, so the view must not call it after the
    // controller is gone.
    view->Init([this] { PlayGame(); }, restaurants->CurrentLevel(), restaurants->CurrentSeason());
    if (auto* player = Managers::PlayerManager::GetInstance())
        player->CheckAndUpdateUpgradeInProgress(restaurants->CurrentRestaurantId(), false);
}

void PlayLevelViewController::OnClose() {
    if (view) view->isOpeningLevel = false;
}

void PlayLevelViewController::PlayGame() {
    if (view) view->isOpeningLevel = true;
    auto* player = Managers::PlayerManager::GetInstance();
    auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!player || !player->playerData || !restaurants || !restaurants->CurrentRestaurantData()) return;
    if (!player->CheckEnergyForPlayLevel()) {
        OpenCurrencyOfferViewController(player->GetEnergyCost(), Currency::Energy);
        return;
    }
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(kSFXUseSupplies);
    const std::optional<std::int32_t> stage = CurrentLevelNumber();
    // Without a level number the press ends here, with the sound played but no event sent and the
    // screen still open.
    if (!stage) return;
    if (auto* analytics = Managers::AnalyticsManager::GetInstance()) {
        analytics->SendEvents(GameConstants::LEVEL_STARTED,
                              Services::LevelEventParameters(restaurants->CurrentRestaurantId(), *stage,
                                                             player->playerData->playerStars));
    }
    CloseView(true);
    if (auto* level = Gameplay::GameplayManager::GetInstance()) level->StartGame();
}

std::optional<std::int32_t> PlayLevelViewController::CurrentLevelNumber() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants || !restaurants->CurrentRestaurantData()) return std::nullopt;
    // Only an index outside the content is turned into an empty result; another exception type
    // would pass through to the caller. A missing manager or restaurant gives the same empty
    // result but writes no log line.
    try {
        return Managers::DisplayLevelNumber(*restaurants->CurrentRestaurantData(),
                                            restaurants->CurrentSeason(), restaurants->CurrentLevel());
    } catch (const Models::ContentIndexOutOfRange& error) {
        engine::Log::Error("No level to start: {}", error.what());
        return std::nullopt;
    }
}

void PlayLevelViewController::OpenCurrencyOfferViewController(std::int32_t amount, Currency currency) {
    Managers::PlayerEconomyManager::OpenCurrencyOfferViewController(
        {.currency = currency, .amountOffered = std::to_string(amount), .price = "1", .callback = {}});
}

}  // namespace Brisolo::UI
