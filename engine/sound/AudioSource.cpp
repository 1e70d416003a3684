/*
 * A component that keeps a clip, a volume and a loop flag and turns them into at most one voice on
 * the sound device. Play stores the voice's id in voice_, and the later calls reach the device
 * through it; 0 means no voice was started. The id stays set after a clip runs out, so IsPlaying
 * and Time ask the device instead of trusting it.
 */
#include "engine/sound/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/SoundDevice.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource) {
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its voice running.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) SoundDevice::Of(Engine::Current()).SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || !IsActiveAndEnabled()) return;
    voice_ = SoundDevice::Of(Engine::Current()).Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    // Disabling and then destroying calls this twice; the second call ends here.
    if (voice_ == 0) return;
    // No device to install here: this also runs while the engine tears down.
    if (auto* device = Engine::Current().Service<SoundDevice>()) device->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    if (voice_ == 0) return false;
    auto* device = Engine::Current().Service<SoundDevice>();
    return device && device->IsPlaying(voice_);
}

float AudioSource::Time() const {
    if (voice_ == 0) return 0;
    auto* device = Engine::Current().Service<SoundDevice>();
    return device ? device->Time(voice_) : 0.0f;
}

float AudioSource::ClipLength() const {
    return clip_ ? clip_->Length() : 0.0f;
}

void AudioSource::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("volume", volume_);
    visitor.Field("loop", loop_);
    visitor.Field("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
