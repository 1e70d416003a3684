#pragma once
// Loads one scene through the scene switcher when it starts (the launch scene's gameplay base).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneSystem.h"

namespace Brisolo {

class ScenesLoaderComponent : public engine::Component {
    ENGINE_COMPONENT(ScenesLoaderComponent, engine::Component)
public:
    std::string sceneToLoad;
    engine::LoadSceneMode sceneLoadMode = engine::LoadSceneMode::Additive;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void LoadScene();

private:
    engine::Subscription listening_;
};

}  // namespace Brisolo
