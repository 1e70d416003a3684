#pragma once
// The recipe book's pages: the restaurant's dishes and drinks eight to a page in unlock order, the
// page label, paging that wraps round, and closing, which lets the level run again.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/RecipesModel.h"
#include "game/hub/recipes/CookBookItem.h"
#include "game/hub/recipes/RecipeBookPages.h"

namespace Brisolo::UI {

class RecipeBookView : public engine::Component {
    ENGINE_COMPONENT(RecipeBookView, engine::Component)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> nextPageButton;
    engine::Ref<engine::Button> previousPageButton;
    std::vector<engine::Ref<CookBookItem>> cookBookItems;
    engine::Ref<engine::Text> restaurantNameText;
    engine::Ref<engine::Text> pageText;
    // Shown instead of the slots by a restaurant without a recipe to list.
    engine::Ref<engine::SceneObject> emptyText;
    std::vector<Models::RecipesModel> recipes;
    std::int32_t pageCount = 0;
    std::vector<PageNumber> pageNumbers;
    std::int32_t currentPage = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void UpdateBoardContent(const std::vector<Models::RecipesModel>& given);
    void InitPage(std::int32_t page);
    void NextPage();
    void PreviousPage();
    void CloseView();

private:
    bool bound_ = false;
    void Bind();
};

}  // namespace Brisolo::UI
