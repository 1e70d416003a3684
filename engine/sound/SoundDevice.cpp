/*
 * Runs the clock of every playing voice and passes the sound itself to a backend. Play hands out
 * an id and stores a Voice that shares ownership of the clip; OnFrameBegin advances the clocks and
 * erases voices that have ended, after which their ids answer as not playing. Presence in voices_
 * is thus the whole meaning of "playing". The device registers as a frame system in its
 * constructor and unregisters in its destructor.
 */
#include "engine/sound/SoundDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/NullSoundBackend.h"
#include "engine/sound/SdlSoundBackend.h"

namespace engine {
namespace {
// Frame deltas summed in floating point land a hair short of a clip's exact length.
constexpr double kEndTolerance = 1e-6;
}  // namespace

SoundDevice::SoundDevice(Engine& engine, std::unique_ptr<SoundBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
    engine_.AddFrameSystem(*this);
}

SoundDevice::~SoundDevice() {
    for (const auto& [id, voice] : voices_) backend_->Stop(id);
    engine_.RemoveFrameSystem(*this);
}

SoundDevice& SoundDevice::Install(Engine& engine, const SoundDeviceOptions& options) {
    std::unique_ptr<SoundBackend> backend;
    if (!options.headless) {
        std::string whyNot;
        backend = OpenSdlSoundBackend(options.acceptVirtualDriver, whyNot);
        if (!backend) Log::Info("No audio device ({}): sounds stay silent", whyNot);
    }
    if (!backend) backend = std::make_unique<NullSoundBackend>();
    return engine.SetService(std::make_shared<SoundDevice>(engine, std::move(backend)));
}

SoundDevice& SoundDevice::Of(Engine& engine) {
    if (auto* device = engine.Service<SoundDevice>()) return *device;
    return engine.SetService(std::make_shared<SoundDevice>(engine, std::make_unique<NullSoundBackend>()));
}

VoiceId SoundDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return 0;
    // Ids count up from 1 and are not reused, so a stale id cannot reach a later voice and 0 stays
    // free for "none".
    const VoiceId id = nextVoice_++;
    backend_->Start(id, clip, std::clamp(volume, 0.0f, 1.0f), loop);
    // Worked out before the clip is moved into the Voice below. 44100 frames at 22050 Hz give 2
    // seconds.
    const double length = static_cast<double>(clip->FrameCount()) / clip->SampleRate();
    voices_.emplace(id, Voice{std::move(clip), length, 0.0, loop});
    return id;
}

void SoundDevice::Stop(VoiceId voice) {
    // A voice that already ended is no longer in the map, so a late Stop does not cut the tail the
    // backend was allowed to finish.
    if (voices_.erase(voice) > 0) backend_->Stop(voice);
}

void SoundDevice::SetVolume(VoiceId voice, float volume) {
    if (voices_.contains(voice)) backend_->SetVolume(voice, std::clamp(volume, 0.0f, 1.0f));
}

bool SoundDevice::IsPlaying(VoiceId voice) const {
    return voices_.contains(voice);
}

float SoundDevice::Time(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : static_cast<float>(it->second.time);
}

void SoundDevice::OnFrameBegin() {
    const bool paused = engine_.IsApplicationPaused();
    if (paused != paused_) {
        paused_ = paused;
        backend_->SetPaused(paused);
    }
    backend_->Tick();
    // Clocks stand still during a pause, while the backend's housekeeping above goes on.
    if (paused_) return;
    const double delta = engine_.GetTime().UnscaledDeltaTime();
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        voice.time += delta;
        bool ended = !backend_->IsSounding(it->first);
        // Ends an empty clip even when it loops, and keeps a zero divisor away from fmod.
        if (voice.length <= 0) {
            ended = true;
        } else if (voice.loop) {
            // Carries the overshoot into the next lap: at length 2, a time of 2.2 becomes 0.2.
            voice.time = std::fmod(voice.time, voice.length);
        } else if (voice.time >= voice.length - kEndTolerance) {
            ended = true;
        }
        if (ended) {
            // Release and not Stop, because the output may lag behind this clock.
            backend_->Release(it->first);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
