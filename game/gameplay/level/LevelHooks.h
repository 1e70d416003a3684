#pragma once
// What the level asks of the layers above the kitchen, installed by them when they wake: the game
// flow turns a finished level's figures into its record and says whether the run is in hard mode; the
// hub display hides itself while a level plays. Without the flow a level ends with no record (no end
// screen) in normal mode; without the hub display there is nothing to hide. One set per engine.
#include <functional>
#include <optional>

#include "game/progression/records/LevelSaveData.h"

namespace Brisolo::Gameplay::LevelHooks {

struct LevelFigures {
    float xp = 0;
    float coins = 0;
    int stars = 0;
    int clientServed = 0;
    bool servedAllClients = false;
    int totalClients = 0;
    int customerHappy = 0;
    bool burnedFood = false;
    bool throwAwayFood = false;
    bool badHumor = false;
};

struct Flow {
    // None while no game flow is live.
    std::function<std::optional<Managers::LevelSaveData>(const LevelFigures&)> recordLevel;
    std::function<bool()> isHardMode;
};

void InstallFlow(Flow flow);
void InstallHideHud(std::function<void()> hide);

std::optional<Managers::LevelSaveData> RecordLevel(const LevelFigures& figures);
bool IsHardMode();
void HideHud();

}  // namespace Brisolo::Gameplay::LevelHooks
