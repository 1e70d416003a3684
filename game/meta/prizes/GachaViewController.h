#pragma once
// The prize machine's screen controller, opened by the hub by its type. The set and the pulls are
// the scene's `GachaMachine`; this controller opens the machine's screen over it, hides the wallet
// numbers while the screen slides, and shows a restaurant prize's model.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GachaView;

class GachaViewController : public ViewController {
    ENGINE_COMPONENT(GachaViewController, ViewController)
public:
    // The stars the machine needs: the machine's tuning, read again whenever it is asked.
    int gachaUnlockLevel = 0;
    // Authored: the catalog label of the restaurant models a restaurant prize shows.
    std::string restaurantsObjectLabel;
    engine::Ref<GachaView> view;  // found on the content when the controller starts

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnStartOpenAnimation() override;
    void OnAnimationEnd() override;
    void OnStartCloseAnimation() override;

    bool HasEnoughLevel();
    bool HasNewPrizes();
    // Puts every tray back to closed, then renews the set when due or shows it.
    void Init(std::function<void(bool)> callback = {});
    void RunCloseCallback();
    bool IsShowingGachaScreen() const;
    GachaView* View();

    // Shows under `holder` a copy of the first model of the label whose title is `restaurantTitle`;
    // the callback runs once the models are looked at, also when none matched.
    engine::Routine LoadRestaurantObject(std::string restaurantId, engine::SceneObject* holder,
                                         std::string restaurantTitle, std::function<void()> callback);

private:
    // The model copies an earlier restaurant prize left under the holder.
    static void RemoveRestaurantModels(engine::SceneObject& holder);

    std::function<void(bool)> closeCallback_;
};

}  // namespace Brisolo::UI
