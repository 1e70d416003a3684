#pragma once
// The daily goals screen: opened by type (or by the name "DailyGoalsViewController") from the hub,
// which also opens it by itself on arrival when a reward waits. Every opening refills the three boxes
// from the player's missions (asking for the recipe mission's dish when it has none yet). Every frame,
// open or not, it counts down to the missions' renewal and renews them when the time is up.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class DailyGoalsView;

class DailyGoalsViewController : public ViewController {
    ENGINE_COMPONENT(DailyGoalsViewController, ViewController)
public:
    engine::Ref<DailyGoalsView> view;  // on the screen's content, found when the controller wakes
    engine::TimeSpan remainingTime;
    std::string restaurant;  // drawn for the recipe mission's dish

    void OnAwake() override;
    void OnOpen() override;
    void Update() override;

    void Init();
    void InitBoxes();
    void UpdateBoxesState();
    void UpdateRecipeContentAndTexts(const std::string& recipeName, const std::string& imageName,
                                     const std::string& atlas, const std::string& restaurantId);
    // The answer to the dish request: fills the recipe box and saves.
    void UpdateRecipeBoxFields(const std::string& recipeName, const std::string& imageName,
                               const std::string& atlas, const std::string& restaurantId);
    void CheckBigPrize();
};

}  // namespace Brisolo::UI
