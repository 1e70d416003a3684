#pragma once
// The popup that presents a locked restaurant with its two requirements (levels recorded in the
// restaurant before it, or that restaurant's second season; and its prestige). Unlocking is free
// and asks both requirements again when the popup has closed, so a press that raced a change of the
// profile unlocks nothing.
#include <string>

#include "engine/core/Ref.h"
#include "game/frame/config/RestaurantMap.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/map/UnlockRestaurantView.h"

class UnlockRestaurantViewController : public Brisolo::ViewController {
    ENGINE_COMPONENT(UnlockRestaurantViewController, Brisolo::ViewController)
public:
    static constexpr const char* kLevelsText = "RequirementLevelLocaleKey";
    static constexpr const char* kPrestigeText = "RequirementPrestigeLocaleKey";

    engine::Ref<UnlockRestaurantView> unlockRestaurantView;
    Brisolo::RestaurantMap restaurantData;

    void OnStart() override;
    void OnOpen() override;
    void Unlock();
    void CloseView();

    // The two requirement texts with their placeholders filled.
    static std::string LevelsText(const Brisolo::RestaurantMap& entry);
    static std::string PrestigeText(const Brisolo::RestaurantMap& entry);

private:
    void UnlockNow();
};
