/*
 * Fills the world map's hook table with small functions that reach up to the managers for music,
 * hub display, restaurant flow, power-ups and daily bonus. The map calls a hook, the hook looks up
 * its manager at that moment, and the call goes on only if one is found. No hook captures
 * anything, so a switch that replaces a manager leaves no stale pointer behind in the table.
 */
#include "game/flow/MapHookInstall.h"

#include "game/audio/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/meta/dailybonus/DailyBonusManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/progression/map/MapHooks.h"

namespace Brisolo {

void InstallMapHooks() {
    // Each asks for the live manager when it runs: the map outlives none of them, but a switch may.
    Managers::MapHooks::Install({
        .playMapMusic =
            [] {
                if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlayMapBGMSound();
            },
        .toggleHud =
            [](bool enabled) {
                if (UI::HUDView* hud = UI::HUDView::GetInstance()) hud->ToggleVisibility(enabled);
            },
        .enterCurrentRestaurant =
            [] {
                if (GameManager* game = GameManager::GetInstance()) game->BackToGamePlayScene();
            },
        .rememberRestaurantPosition =
            [](float x) {
                if (GameManager* game = GameManager::GetInstance()) game->lastRestaurantPosition = x;
            },
        .goToLastRestaurant =
            [] {
                if (GameManager* game = GameManager::GetInstance()) game->GoToLastRestaurant();
            },
        .lowestPowerUpLevel = []() -> std::optional<int> {
            const auto* powerUps = Managers::PowerUpManager::GetInstance();
            // An empty optional keeps "no power-up manager right now" apart from a real level,
            // which a plain number such as 0 could not do.
            if (!powerUps) return std::nullopt;
            return powerUps->GetLowestLevelRequirementPowerUp();
        },
        .openDailyBonus =
            [] {
                if (auto* bonus = Managers::DailyBonusManager::GetInstance()) bonus->OpenDailyBonusView();
            },
    });
}

}  // namespace Brisolo
