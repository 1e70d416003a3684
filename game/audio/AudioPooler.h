#pragma once
// The sound players of the audio manager's object. Effects play on the pool: every player attached
// to this object, in attachment order, the first ones created when the pool wakes; the pool grows
// when every player is busy and never shrinks. Music has its own player, authored elsewhere (a child
// object), so it is never taken as a free effect player.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sound/AudioSource.h"

namespace Brisolo {

class AudioPooler : public engine::Component {
    ENGINE_COMPONENT(AudioPooler, engine::Component)
public:
    int audioSourceAmount = 2;  // players created when the pool wakes
    engine::Ref<engine::AudioSource> bgmAudioSource;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    // Every effect player, in attachment order.
    std::vector<engine::AudioSource*> Sources() const;
    // The first player that is neither playing nor set to loop; a new one when none is free.
    engine::AudioSource& GetFreeSource();
    // Destroys every effect player and creates `audioSourceAmount` new ones.
    void ResetSources();

private:
    void AddSources(int count);
};

}  // namespace Brisolo
