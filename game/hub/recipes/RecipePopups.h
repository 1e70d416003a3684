#pragma once
// The small popups filed with the recipes: more recipes to come (opened from a restaurant's recipe
// button), the secret ingredients missing for a power-up with a buy button, and an earned-recipe
// message that nothing opens.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GetMoreRecipesViewController : public ViewController {
    ENGINE_COMPONENT(GetMoreRecipesViewController, ViewController)
public:
    engine::Ref<engine::Button> closeButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void Close();
};

class RemainingRecipesViewController : public ViewController {
    ENGINE_COMPONENT(RemainingRecipesViewController, ViewController)
public:
    void Init(std::int32_t owned, std::int32_t cost);
};

class RemainingRecipesView : public engine::Component {
    ENGINE_COMPONENT(RemainingRecipesView, engine::Component)
public:
    static constexpr const char* kSFXShopBuy = "kSFXShopBuy";

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> materialAmountText;
    engine::Ref<engine::Text> buyButtonText;
    std::int32_t currentMaterialAmount = 0;
    std::int32_t materialCost = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void Init(std::int32_t owned, std::int32_t cost);
    void Buy();
    void CloseView();
    void OpenView();

    static std::string AmountText(std::int32_t owned, std::int32_t cost);
};

class EarnedRecipeMessageViewController : public ViewController {
    ENGINE_COMPONENT(EarnedRecipeMessageViewController, ViewController)
};

class EarnedRecipeMessageView : public engine::Component {
    ENGINE_COMPONENT(EarnedRecipeMessageView, engine::Component)
public:
    void OpenView();
    void CloseView();
};

// Queues the popup of type `controller` when a scene holds it, else logs that it is missing.
void OpenPopupIfPresent(const char* controller);

}  // namespace Brisolo::UI
