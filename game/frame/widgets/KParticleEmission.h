#pragma once
// The collect effect's emitter on an interface object: it makes `particleAmount` invisible icons
// under itself, bursts them out one after another, flies them to `moveToTarget` and fades them out.
// `sprites` are catalog addresses ("icons[coin]"), one per particleType in its order; they are
// loaded when the emitter wakes so an effect never waits for them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace Brisolo {

enum class particleType : int { Coins = 0, Diamonds = 1, Prestige = 2, Energy = 3 };

class KParticleEmission : public engine::Component {
    ENGINE_COMPONENT(KParticleEmission, engine::Component)
public:
    std::vector<std::string> sprites;
    int particleAmount = 10;
    float sizeMultiplier = 1;
    particleType type = particleType::Coins;
    float delay = 0.001f;
    engine::Color initialColor{1, 1, 1, 0};
    float deathDelay = 1;
    float particleDeathDelay = 0;
    bool loop = false;
    engine::Ref<engine::SceneObject> moveToTarget;
    engine::Vec2 finalPositionOffset{0, 0};
    engine::Vec2 initialMovementOffsetRange{-200, 200};
    float radial = 50;
    float speed = 0.25f;
    engine::Ease burstEaseType = engine::Ease::OutBack;
    engine::Ease travelEaseType = engine::Ease::InBack;
    float travelDelay = 0.5f;
    float particleTravelDelay = 0.03f;

    std::vector<engine::Ref<engine::Image>> kParticles;
    bool emitting = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(int amount, engine::SceneObject* target);
    // Makes the icons; call Clear first when some are left from an earlier request.
    void Load();
    // Destroys the icons at once and stops a burst under way.
    void Clear();
    void Play();
    void Emission() { Play(); }

private:
    std::string ChosenAddress() const;
    std::shared_ptr<const engine::Sprite> LoadedSprite(const std::string& address) const;
    engine::Routine Emit();
    void DestroyIcons();

    struct Loaded {
        std::string address;
        engine::AsyncOperationPtr handle;
        std::shared_ptr<const engine::Sprite> sprite;
    };
    std::vector<std::shared_ptr<Loaded>> loaded_;
    engine::RoutineHandle emission_;
};

}  // namespace Brisolo
