#pragma once
// The upgrade shop: opened by type or by the name "UpgradeShopViewController" with no parameter (the
// stations tab, no item chosen), an Upgradable (its tab and the item) or an action (run once when this
// opening closes). Opening shows any finished upgrades first; closing stops the countdowns, runs the
// action, saves and has the kitchen re-read its upgrade levels.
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

    void OnStart() override;
    void OnOpen() override;
    void OnAnimationEnd() override;
    void OnStartCloseAnimation() override;
    void OnClose() override;

private:
    UpgradeShopView* View();
};

}  // namespace Brisolo::UI
