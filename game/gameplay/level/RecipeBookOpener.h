#pragma once
// The recipe book opens from the level's book button and from the book standing in the restaurant,
// both only while the level runs unpaused and no other screen is open.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace Brisolo::Gameplay {

// Queues the book (it belongs to a feature above the kitchen, so by name); false when refused.
bool OpenRecipeBook();

// The book object of a restaurant scene: a tap that ends on its collider opens the book.
class BookRecipeTouchActionComponent : public engine::Component {
    ENGINE_COMPONENT(BookRecipeTouchActionComponent, engine::Component)
public:
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::Camera> mainCamera;

    void Start() override;
    void Update() override;
};

}  // namespace Brisolo::Gameplay
