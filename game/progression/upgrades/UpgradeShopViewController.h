#pragma once
// The upgrade shop: opened by type or by the name "UpgradeShopViewController" with no parameter (the
// stations tab, no item chosen), an Upgradable (its tab and the item) or an action (run once when this
// opening closes). Opening shows any finished upgrades first; closing stops the countdowns, runs the
// action (and a prestige update the evolution presentation left for it), saves and has the kitchen
// re-read its upgrade levels. The first opening in the first restaurant without upgrades plays the
// upgrade tutorial.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/content/Upgradable.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class UpgradeShopView;

class UpgradeShopViewController : public ViewController {
    ENGINE_COMPONENT(UpgradeShopViewController, ViewController)
public:
    engine::Ref<UpgradeShopView> upgradeShopView;
    std::vector<Models::Upgradable> upgrades;  // as shown at the last opening
    std::function<void()> onCloseAction;
    // Left by an evolution presentation that ended over the shop; run once at the next close.
    std::function<void()> onPrestigeLevelUPAction;

    void OnStart() override;
    void OnOpen() override;
    void OnAnimationEnd() override;
    void OnStartCloseAnimation() override;
    void OnClose() override;

    // The current restaurant is "CoffeeShop", the tutorial was never completed and the restaurant has
    // no saved upgrade level.
    static bool HasTutorialToPlay();
    // The shop's tutorial runs now.
    static bool IsTutorialActive();

private:
    UpgradeShopView* View();
};

}  // namespace Brisolo::UI
