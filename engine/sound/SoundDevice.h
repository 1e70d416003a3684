#pragma once
// The sound service: voices started by the players, each with its own clock advanced by the frame's
// unscaled time, sent to a backend (SDL_mixer in a window, nothing headless). Paused and resumed with
// the application.
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/sound/SoundBackend.h"

namespace engine {

struct SoundDeviceOptions {
    bool headless = false;
    // SDL's "dummy" and "disk" drivers reach no speaker, so a run on them normally stays silent on
    // the null backend; tests of the mixing path accept them.
    bool acceptVirtualDriver = false;
};

class SoundDevice final : public FrameSystem {
public:
    SoundDevice(Engine& engine, std::unique_ptr<SoundBackend> backend);
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Installs the run's device: SDL_mixer in a window run, the null backend headless or when the
    // machine has no audio device (one info line says so).
    static SoundDevice& Install(Engine& engine, const SoundDeviceOptions& options);
    // The installed device, or a null one installed now (tests and tools that set none up).
    static SoundDevice& Of(Engine& engine);

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    // Seconds into the clip (within the current lap of a looping voice); 0 for no voice.
    float Time(VoiceId voice) const;

    std::size_t PlayingCount() const { return voices_.size(); }
    bool IsPaused() const { return paused_; }
    std::string_view BackendName() const { return backend_->Name(); }

    void OnFrameBegin() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double length = 0;
        double time = 0;
        bool loop = false;
    };

    Engine& engine_;
    std::unique_ptr<SoundBackend> backend_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace engine
