#include "game/audio/AudioManager.h"

#include "engine/core/Log.h"

namespace Brisolo::Managers {

ENGINE_REGISTER_COMPONENT(AudioManager) {}

void AudioManager::PlaySound(const std::string& audioId, bool isBGM) {
    engine::Log::Debug("AUDIOMANAGER - PLAY {} {}", audioId, isBGM ? "(music)" : "");
}

void AudioManager::PlaySound(const std::string& audioId) { PlaySound(audioId, false); }

void AudioManager::PlayBGMSound() { engine::Log::Debug("AUDIOMANAGER - restaurant music"); }

void AudioManager::PlayMapBGMSound() { engine::Log::Debug("AUDIOMANAGER - map music"); }

void AudioManager::StopBGM() { engine::Log::Debug("AUDIOMANAGER - stop music"); }

void AudioManager::SetAudioStateForAd(bool state) { engine::Log::Debug("AUDIOMANAGER - ad state {}", state); }

}  // namespace Brisolo::Managers
