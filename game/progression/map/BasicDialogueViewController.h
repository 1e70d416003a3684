#pragma once
// The screen of a dialogue. The map's first-run dialogue enters CoffeeShop when it ends; a tutorial
// dialogue closes and opens the recipe introduction instead.
#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/map/BasicDialogueView.h"

namespace Brisolo::UI {

class BasicDialogueViewController : public ViewController {
    ENGINE_COMPONENT(BasicDialogueViewController, ViewController)
public:
    static constexpr const char* kNewRecipeView = "NewRecipeViewController";

    engine::Ref<BasicDialogueView> basicDialogueView;
    bool isTutorial = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnOpen() override;
    void OnAnimationFinish();
};

}  // namespace Brisolo::UI
