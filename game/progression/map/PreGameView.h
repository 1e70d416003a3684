#pragma once
// The restaurant overview's widgets: the name, three completion percents with a bar for their
// average, and (once power-ups can be used) the countdown to the next free secret ingredients, which
// are granted while the view is up when their time has come.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::UI {

class PreGameView : public engine::Component {
    ENGINE_COMPONENT(PreGameView, engine::Component)
public:
    static constexpr const char* kPreGameView = "PreGameViewController";
    static constexpr const char* kRecipeOfferView = "GetMoreRecipesViewController";

    engine::Ref<engine::Button> playLevelButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> restaurantName;
    engine::Ref<engine::Text> starPercentText;
    engine::Ref<engine::Text> upgradePercentText;
    engine::Ref<engine::Text> recipesPercentText;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::SceneObject> nextOfferPanel;
    engine::Ref<engine::Text> nextOfferTimeText;
    std::function<void()> OnOpen;
    std::string saveDataRestaurant;  // whose save record the countdown reads; empty for none
    bool showOfferPanel = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

    void UpdateData(const std::string& restaurantNamekey, std::function<void()> onOpen);
    void CheckKitchenOfSkillsAvaiability();
    void OpenLevelSelector();
    void Close();
    void OpenDailyBonusView();
    void ClearText();
    void SetPercentages(const std::string& stars, const std::string& upgrade, const std::string& recipe,
                        float totalProgression);
    void OpenRecipePanel();

private:
    Managers::RestaurantSaveData* SaveData() const;
};

}  // namespace Brisolo::UI
