#pragma once
// The recipe book's controller: rebuilt as each restaurant scene loads, it holds the level paused
// from its opening until the book's close button lets it run again.
#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class RecipeBookView;

class RecipeBookViewController : public ViewController {
    ENGINE_COMPONENT(RecipeBookViewController, ViewController)
public:
    engine::Ref<RecipeBookView> view;

    void OnStart() override;
    void OnOpen() override;

    // Fills the book with the current restaurant's recipes and returns it to its first page.
    void CreateRecipeBook();

private:
    RecipeBookView* View();
};

}  // namespace Brisolo::UI
