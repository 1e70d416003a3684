#pragma once
// Gives the AudioSource on its object a clip loaded from the asset catalog by address
// ("gallery/button", an "audio" entry), so a scene file or a layout can name a sound a button plays:
// bind the button's onClick to "PlayClip". A press before the clip has arrived plays nothing.
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource;

class ClipPlayer final : public Component {
    ENGINE_COMPONENT(ClipPlayer, Component)

public:
    std::string clip;  // catalog address

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;

    // Plays the clip from its start on the object's AudioSource.
    void PlayClip();
    bool IsLoaded() const { return loaded_; }

private:
    AudioSource* Source();

    AsyncOperationPtr load_;
    bool loaded_ = false;
};

}  // namespace engine
