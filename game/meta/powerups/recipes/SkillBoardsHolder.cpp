/*
 * Finds the recipe boards below this object and gives each the catalogue entry at the same index,
 * so the order in the hierarchy decides which recipe a board shows.
 */
#include "game/meta/powerups/recipes/SkillBoardsHolder.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/recipes/SkillBoardView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SkillBoardsHolder) {}

void SkillBoardsHolder::Start() {
    CollectBoards();
    UpdateUnlockedSkillsData();
}

void SkillBoardsHolder::CollectBoards() {
    skillBoards.clear();
    std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
        // An inactive object is skipped with everything below it, so its boards take no index and
        // later boards move up.
        if (!object.activeSelf()) return;
        if (auto* board = object.GetComponent<SkillBoardView>()) skillBoards.emplace_back(board);
        for (const auto& child : object.Children()) visit(*child);
    };
    visit(gameObject());
}

void SkillBoardsHolder::UpdateUnlockedSkillsData() {
    // Allows a call before Start. Start collects again, but the list is cleared first, so no board
    // appears twice.
    if (skillBoards.empty()) CollectBoards();
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    if (!powerUps) return;
    const auto& definitions = powerUps->GetPowerUpsData();
    if (skillBoards.size() > definitions.size())
        engine::Log::Error("[Kitchen] {} recipe boards for {} power-ups: the extra boards stay empty",
                           skillBoards.size(), definitions.size());
    // Stops at the shorter list: with 6 boards and 4 entries, boards 0 to 3 are bound.
    for (std::size_t i = 0; i < skillBoards.size() && i < definitions.size(); ++i)
        if (skillBoards[i]) skillBoards[i]->SetPowerUpData(definitions[i]);
}

}  // namespace Brisolo::UI
