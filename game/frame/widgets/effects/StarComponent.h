#pragma once
// A big star of the level screens: on or off, with its burst, drawn in the normal or the hard-mode look.
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Brisolo {

class StarComponent : public engine::Component {
    ENGINE_COMPONENT(StarComponent, engine::Component)
public:
    engine::Ref<engine::SceneObject> onStar;
    engine::Ref<engine::SceneObject> offStar;
    engine::Ref<engine::Image> onImage;
    engine::Ref<engine::Image> offImage;
    engine::Ref<engine::Image> markImage;
    // Catalog addresses of the looks.
    std::string normalOffSprite, normalOnSprite, normalMarkSprite;
    std::string hardOffSprite, hardOnSprite, hardMarkSprite;
    engine::Ref<engine::ParticleEmitter> particles;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void EnableStar(bool enable);
    void PlayParticles();
    void UpdateGameMode(bool isNormalMode);
};

}  // namespace Brisolo
