/*
 * Keeps the installed callbacks in the current engine's statics and forwards each request to them,
 * testing a callback before calling it so that the level can run with none installed.
 */
#include "game/gameplay/level/LevelHooks.h"

#include "engine/core/Engine.h"

namespace Brisolo::Gameplay::LevelHooks {
namespace {

struct Installed {
    Flow flow;
    std::function<void()> hideHud;
};

Installed& Hooks() {
    return engine::Engine::Current().GetStatics().Get<Installed>();
}

}  // namespace

// Replaces both flow callbacks together, so a Flow with one left empty clears the earlier one.
void InstallFlow(Flow flow) {
    Hooks().flow = std::move(flow);
}

void InstallHideHud(std::function<void()> hide) {
    Hooks().hideHud = std::move(hide);
}

std::optional<Managers::LevelSaveData> RecordLevel(const LevelFigures& figures) {
    const Flow& flow = Hooks().flow;
    return flow.recordLevel ? flow.recordLevel(figures) : std::nullopt;
}

bool IsHardMode() {
    const Flow& flow = Hooks().flow;
    return flow.isHardMode && flow.isHardMode();
}

void HideHud() {
    if (const auto& hide = Hooks().hideHud) hide();
}

}  // namespace Brisolo::Gameplay::LevelHooks
