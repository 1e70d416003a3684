#pragma once
// A placeholder for the screen that the meta features fill in: it registers with the view manager under its
// type, so callers can already open it by type or name; it has no content yet, so nothing shows.
#include <string>

#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class RecipeBookViewController : public ViewController {
    ENGINE_COMPONENT(RecipeBookViewController, ViewController)
public:
    // Fills the book's board with the current restaurant's recipes.
    void CreateRecipeBook();
};

}  // namespace Brisolo::UI
