/*
 * Empties at most one of the cook's trays per use. TrayToEmpty picks the tray, and the clearing,
 * the animation, the sound and the mark on the level follow only when it finds one.
 */
#include "game/gameplay/stations/TrashBehaviour.h"

#include "engine/anim/Animator.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/StationClock.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(TrashBehaviour) {}

namespace {

// Two passes give burnt food precedence over tray order: with good food on the first tray and a
// burnt item on the second, the second is returned. Null means there is nothing to throw away.
CharacterTray* TrayToEmpty(const std::vector<engine::Ref<CharacterTray>>& trays) {
    for (const auto& tray : trays) {
        if (tray && tray->IsItemOverProcessed()) return tray.Get();
    }
    for (const auto& tray : trays) {
        if (tray && tray->IsNotEmpty()) return tray.Get();
    }
    return nullptr;
}

}  // namespace

void TrashBehaviour::Use(const Models::Text& ingredientId) {
    ObjectBehaviour::Use(ingredientId);
    const Character* cook = Character::GetInstance();
    CharacterTray* tray = cook ? TrayToEmpty(cook->GetAllTrays()) : nullptr;
    if (!tray) return;
    tray->ClearTray();
    if (animator) animator->SetTrigger("start_using");
    PlayStationSound("kSFXTrash");
    if (GameplayManager* level = GameplayManager::GetInstance()) level->SetPlayerThrowAwayFood(true);
}

}  // namespace Brisolo::Gameplay
