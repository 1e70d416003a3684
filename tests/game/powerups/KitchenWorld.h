#pragma once
// The pre-level slots' world with the kitchen of skills placed from its layout and a stand-in shop,
// opened on demand, with the clock set where a test needs it.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/shop/ItemShopViewController.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsView.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"
#include "game/meta/powerups/kitchen/SkillOven.h"
#include "tests/game/powerups/PreGameSlotsWorld.h"

namespace Brisolo::powerups_test {

class KitchenWorld : public PreGameSlotsWorld {
protected:
    KitchenWorld() {
        {
            engine::Engine::WakeBatch batch(Engine());
            engine::SceneObject& root = Engine().CreateObject("Shop");
            engine::SceneObject& content = Engine().CreateObject("Content", &root);
            content.AddComponent<engine::RectTransform>();
            shop = root.AddComponent<UI::ItemShopViewController>();
            shop->viewContent = engine::Ref<engine::SceneObject>(&content);
            batch.AddRoot(root);
        }
        kitchen = Place("ui/powerups/KitchenOfSkills")->GetComponent<UI::KitchenOfSkillsViewController>();
        harness.Step();
    }

    // Opens the kitchen at once, as a pre-level slot does, and lets it settle.
    void OpenKitchen(double settle = 0.5) {
        ViewManager::GetInstance()->PopViewController<UI::KitchenOfSkillsViewController>();
        if (settle > 0) harness.RunFor(settle);
    }
    void CloseKitchen() {
        kitchen->CloseView(false);
        harness.Step();
    }
    UI::KitchenOfSkillsView& View() { return *kitchen->GetKitchenView(); }
    UI::SkillOven& Oven(int index) { return *View().skillOvens.at(static_cast<std::size_t>(index)); }
    Managers::PowerUpOvenData& OvenRecord(int index) {
        return Player().powerUpOvenDatas->at(static_cast<std::size_t>(index));
    }
    Managers::PowerUpPlayerData& Storage() { return *Player().powerUpPlayerData; }
    bool ShopOpen() const { return shop->IsViewOpenned(); }

    void SetLocalTime(int hour, int minute) {
        harness.Clock().SetNow(engine::DateTime(2026, 3, 4, hour, minute, 0, engine::DateTimeKind::Local));
    }
    // The first power-up's recipe, as a test needs it.
    void SetSpeedRecipe(int minutes, int ingredients) {
        for (PowerUpData& data : PowerUps().powerupDatas)
            if (data.powerUpIconName == "prize_1") {
                data.config.timeToCraftInMinutes = minutes;
                data.config.requirements.amount = ingredients;
            }
    }

    UI::KitchenOfSkillsViewController* kitchen = nullptr;
    UI::ItemShopViewController* shop = nullptr;
};

}  // namespace Brisolo::powerups_test
