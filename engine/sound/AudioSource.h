#pragma once
// A sound player on a scene object: one clip at a time, with volume and loop. Its voice runs on the
// sound device; the player stops when it is disabled or destroyed.
#include <memory>

#include "engine/core/Component.h"
#include "engine/sound/SoundBackend.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource, Component)
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    // 0 to 1; applies at once to a playing clip (fades tween this).
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    // From the start; a clip already playing restarts. Without a clip nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float Time() const;
    // Seconds; 0 without a clip.
    float ClipLength() const;

    bool playOnAwake = false;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    VoiceId voice_ = 0;
};

}  // namespace engine
