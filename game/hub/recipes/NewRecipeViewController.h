#pragma once
// The recipe card's controller: with a recipe as parameter it is the recipe book's card, without one
// the card of the recipe the current level introduces.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class NewRecipeViewController : public ViewController {
    ENGINE_COMPONENT(NewRecipeViewController, ViewController)
public:
    void OnOpen() override;
};

}  // namespace Brisolo::UI
