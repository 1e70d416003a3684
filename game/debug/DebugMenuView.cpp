/*
 * Implements the commands of a debug menu, which act on the running game through its managers.
 * Each command looks up the managers it needs when it is called and skips the work of one that is
 * absent. Commands that change currency, materials or experience finish with a save. Those
 * touching missions, daily bonuses, ads or the level's outcome also close the menu.
 */
#include "game/debug/DebugMenuView.h"

#include "engine/core/Log.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/meta/dailybonus/DailyBonusManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/services/ads/AdvertisementManager.h"

namespace Brisolo::Debug {
namespace {

// Does nothing without a PlayerManager, so commands can call it unconditionally at their end.
void Save() {
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
}

void ShowHud(bool shown) {
    if (auto* hud = UI::HUDView::GetInstance()) hud->ToggleVisibility(shown);
}

// Tolerates an unset reference, so a panel that was never assigned makes its command a no-op on
// screen.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Each string is the name a method is registered under and is independent of the C++ identifier.
// Renaming a method here leaves its string as it was, so code using the string still depends on
// the old spelling.
ENGINE_REGISTER_COMPONENT(DebugMenuView) {
    type.Method("Open", &DebugMenuView::Open);
    type.Method("Close", &DebugMenuView::Close);
    type.Method("OpenLog", &DebugMenuView::OpenLog);
    type.Method("AddMoney", &DebugMenuView::AddMoney);
    type.Method("AddMaterials", &DebugMenuView::AddMaterials);
    type.Method("LevelUP", &DebugMenuView::LevelUP);
    type.Method("WinAllDailyMissions", &DebugMenuView::WinAllDailyMissions);
    type.Method("RestartMissions", &DebugMenuView::RestartMissions);
    type.Method("ToggleBonusPopup", &DebugMenuView::ToggleBonusPopup);
    type.Method("OpenDailyReward", &DebugMenuView::OpenDailyReward);
    type.Method("WinGame", &DebugMenuView::WinGame);
    type.Method("LoseGame", &DebugMenuView::LoseGame);
    type.Method("SpeedUpEnergyTimer", &DebugMenuView::SpeedUpEnergyTimer);
    type.Method("ToggleADs", &DebugMenuView::ToggleADs);
    type.Method("AddInfinityLife", &DebugMenuView::AddInfinityLife);
    type.Method("ZoomIn", &DebugMenuView::ZoomIn);
    type.Method("ZoomOut", &DebugMenuView::ZoomOut);
    type.Method("OpenViewsOpenerPanel", &DebugMenuView::OpenViewsOpenerPanel);
    type.Method("CLoseViewsOpenerPanel", &DebugMenuView::CLoseViewsOpenerPanel);
    type.Method("HideTools", &DebugMenuView::HideTools);
}

void DebugMenuView::VisitFields(engine::FieldVisitor& visitor) {
    // Lets the base class present its own fields to the same visitor; without this call they would
    // be left out.
    ViewController::VisitFields(visitor);
    visitor.Field("logOpenned", logOpenned);
    visitor.Field("logPanel", logPanel);
    visitor.Field("openViewsPanel", openViewsPanel);
}

void DebugMenuView::Open() {
    if (ViewManager* views = ViewManager::GetInstance()) views->PopViewController<DebugMenuView>();
}

void DebugMenuView::Close() {
    if (ViewManager* views = ViewManager::GetInstance()) views->CloseViewController<DebugMenuView>();
}

void DebugMenuView::OpenLog() {
    // The flag, not the panel's actual state, decides what is shown. It flips even when no panel
    // is set.
    logOpenned = !logOpenned;
    SetShown(logPanel, logOpenned);
}

void DebugMenuView::AddMoney() {
    if (auto* economy = Managers::PlayerEconomyManager::GetInstance()) {
        economy->AddHC(kMoney);
        economy->AddSC(kMoney);
        economy->AddEnergy(kEnergy, true);
    }
    Save();
}

void DebugMenuView::AddMaterials() {
    if (auto* player = Managers::PlayerManager::GetInstance()) player->AddMaterial();
    Save();
}

void DebugMenuView::LevelUP() {
    auto* player = Managers::PlayerManager::GetInstance();
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    // Needs both managers: the player supplies the amount and the economy receives it. If either
    // is missing no experience is added, though the save is still attempted.
    if (player && economy) economy->AddXP(player->GetNextLevelExperiencePoints());
    Save();
}

void DebugMenuView::WinAllDailyMissions() {
    if (auto* missions = Managers::MissionManager::GetInstance()) missions->CompleteAllMissions();
    Close();
}

void DebugMenuView::RestartMissions() {
    Close();
    if (auto* missions = Managers::MissionManager::GetInstance()) missions->ResetDailyGoals();
}

void DebugMenuView::ToggleBonusPopup() {
    Close();
    auto* bonus = Managers::DailyBonusManager::GetInstance();
    // Moves on to the next bonus only if today's was already received; otherwise the command just
    // closes the menu.
    if (bonus && bonus->ReceivedTodayBonus()) bonus->NextBonus();
}

void DebugMenuView::OpenDailyReward() {
    Close();
    if (ViewManager* views = ViewManager::GetInstance())
        views->OpenViewController(Managers::DailyBonusManager::kViewController);
}

void DebugMenuView::WinGame() {
    Close();
    auto* level = Gameplay::GameplayManager::GetInstance();
    // Outside an initialised level the command ends here, with the menu already closed.
    if (!level || !level->IsGameInited()) return;
    // The whole third-tier amount is added, not the difference to what was already earned. Coins
    // and the served count are both set before GameOver, so they are in place when the level ends.
    level->AddCoins(static_cast<float>(level->GetLevelTier().thirdTier));
    // Assigns the count instead of adding to it: in a level of 12 customer orders it becomes 12,
    // even if 5 were served before.
    if (auto* customers = Gameplay::CustomerManager::GetInstance())
        customers->customersServed = static_cast<int>(level->Level().customerOrder.size());
    level->GameOver(true);
}

void DebugMenuView::LoseGame() {
    Close();
    auto* level = Gameplay::GameplayManager::GetInstance();
    if (level && level->IsGameInited()) level->GameOver(true);
}

void DebugMenuView::SpeedUpEnergyTimer() {
    if (auto* hud = UI::HUDView::GetInstance()) hud->ToggleSpeedUpEnergyRecoverTimer();
}

void DebugMenuView::ToggleADs() {
    Close();
    if (auto* ads = Managers::AdvertisementManager::GetInstance()) ads->ToggleInterstitialADs();
}

void DebugMenuView::AddInfinityLife() {
    if (auto* player = Managers::PlayerManager::GetInstance())
        player->SetInfiniteLifeForPerMinute(kInfiniteLifeMinutes);
}

// Changes no camera: it only hides the HUD, and ZoomOut shows it again.
void DebugMenuView::ZoomIn() {
    ShowHud(false);
}

void DebugMenuView::ZoomOut() {
    ShowHud(true);
}

// Sets a fixed state where OpenLog toggles, so calling it twice leaves the panel open;
// CLoseViewsOpenerPanel is what hides it.
void DebugMenuView::OpenViewsOpenerPanel() {
    SetShown(openViewsPanel, true);
}

void DebugMenuView::CLoseViewsOpenerPanel() {
    SetShown(openViewsPanel, false);
}

}  // namespace Brisolo::Debug
