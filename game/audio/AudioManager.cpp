#include "game/audio/AudioManager.h"

#include "engine/core/Log.h"
#include "game/frame/scenes/GameSceneManager.h"

namespace Brisolo::Managers {

ENGINE_REGISTER_COMPONENT(AudioManager) {}

engine::Routine AudioManager::LoadGeneralAudioReferences() {
    generalAudioLoaded = true;
    engine::Log::Debug("AUDIOMANAGER - LOADING kGeneralSoundGroup");
    if (auto* switcher = GameSceneManager::GetInstance()) switcher->UnHoldLoadingScreen();
    co_return;
}

engine::Routine AudioManager::LoadAudioReferences() {
    engine::Log::Debug("AUDIOMANAGER - LOADING restaurant group");
    co_return;
}

void AudioManager::PlaySound(const std::string& audioId, bool isBGM) {
    engine::Log::Debug("AUDIOMANAGER - PLAY {} {}", audioId, isBGM ? "(music)" : "");
}

void AudioManager::PlaySound(const std::string& audioId) { PlaySound(audioId, false); }

void AudioManager::PlayBGMSound() { engine::Log::Debug("AUDIOMANAGER - restaurant music"); }

void AudioManager::PlayMapBGMSound() { engine::Log::Debug("AUDIOMANAGER - map music"); }

void AudioManager::StopBGM() { engine::Log::Debug("AUDIOMANAGER - stop music"); }

void AudioManager::SetAudioStateForAd(bool state) { engine::Log::Debug("AUDIOMANAGER - ad state {}", state); }

}  // namespace Brisolo::Managers
