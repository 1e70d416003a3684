#pragma once
// Headless runs and machines without an audio device: nothing is heard, and the device's voice
// clocks still decide when each clip ends.
#include "engine/sound/SoundBackend.h"

namespace engine {

class NullSoundBackend final : public SoundBackend {
public:
    std::string_view Name() const override { return "null"; }
    void Start(VoiceId, const std::shared_ptr<const AudioClip>&, float, bool) override {}
    void Stop(VoiceId) override {}
    void Release(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsSounding(VoiceId) const override { return true; }
    void SetPaused(bool) override {}
};

}  // namespace engine
