#pragma once
// What a sound device sends its voices to: the speakers through SDL_mixer, or nowhere. The device
// keeps each voice's clock itself, so both backends agree on when a clip has ended.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;  // 0 names no voice

class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    virtual std::string_view Name() const = 0;
    // Starts output; a voice the backend cannot sound still runs its clock in the device.
    virtual void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                       bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // The voice ended on the device's clock: whatever is still on its way to the speaker may finish.
    virtual void Release(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // False once the output of a started voice has ended by itself (a device that plays nothing
    // never ends a voice early).
    virtual bool IsSounding(VoiceId voice) const = 0;
    virtual void SetPaused(bool paused) = 0;
    // Once a frame: housekeeping such as freeing the buffers of clips nobody holds any more.
    virtual void Tick() {}
};

}  // namespace engine
