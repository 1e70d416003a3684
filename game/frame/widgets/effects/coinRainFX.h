#pragma once
// The coin rain of the coins power-up: copies of a coin dropped at random points of the spawner's
// area, and the jump of the main coin.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"

namespace Brisolo {

class coinRainFX : public engine::Component {
    ENGINE_COMPONENT(coinRainFX, engine::Component)
public:
    engine::Ref<engine::BoxCollider2D> coinsSpawner;  // the area coins appear in
    engine::Ref<engine::SceneObject> coin;            // the template
    float amount = 0;
    float speed = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Spawn();
    void CoinJump();
};

}  // namespace Brisolo
