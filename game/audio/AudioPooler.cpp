/*
 * Hands out sound players by scanning the object's attached components anew on each request, so no
 * separate list can go stale when players are added or destroyed.
 */
#include "game/audio/AudioPooler.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(AudioPooler) {}

void AudioPooler::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("audioSourceAmount", audioSourceAmount);
    visitor.Field("bgmAudioSource", bgmAudioSource);
}

void AudioPooler::Awake() {
    AddSources(audioSourceAmount);
}

std::vector<engine::AudioSource*> AudioPooler::Sources() const {
    return gameObject().GetComponents<engine::AudioSource>();
}

// A player counts as free until it is started, so a second call before the first player plays can
// return the same one.
engine::AudioSource& AudioPooler::GetFreeSource() {
    for (engine::AudioSource* source : Sources()) {
        if (!source->IsPlaying() && !source->Loop()) return *source;
    }
    return *gameObject().AddComponent<engine::AudioSource>();
}

void AudioPooler::ResetSources() {
    engine::Engine& engine = engine::Engine::Current();
    for (engine::AudioSource* source : Sources()) {
        source->Stop();  // the destroy itself waits for the end of the frame
        engine.Destroy(source);
    }
    AddSources(audioSourceAmount);
}

// Adds to what is attached; a count of 0 or less adds nothing.
void AudioPooler::AddSources(int count) {
    for (int i = 0; i < count; ++i) gameObject().AddComponent<engine::AudioSource>();
}

}  // namespace Brisolo
