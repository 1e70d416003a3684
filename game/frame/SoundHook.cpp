/*
 * Keeps one callback in the current engine's statics and forwards sound ids to it. Play does
 * nothing when there is no engine, whereas Install goes through Current().
 */
#include "game/frame/SoundHook.h"

#include "engine/core/Engine.h"

namespace Brisolo::SoundHook {
namespace {

struct SoundPlayerSlot {
    Player player;
};

}  // namespace

void Install(Player player) {
    engine::Engine::Current().GetStatics().Get<SoundPlayerSlot>().player = std::move(player);
}

void Play(const std::string& soundId) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (const Player& player = engine->GetStatics().Get<SoundPlayerSlot>().player) player(soundId);
}

}  // namespace Brisolo::SoundHook
