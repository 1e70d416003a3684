#pragma once
// Whether the hub lets the upgrade-finished pop-up open now (its display is enabled and the upgrade
// shop's tutorial is not running): the hub display installs the test when it wakes. Without one the
// pop-up never opens, as there is no hub display to show it over. One per engine.
#include <functional>

namespace Brisolo::Managers::UpgradePopupGate {

void Install(std::function<bool()> hubAllows);
bool HubAllows();

}  // namespace Brisolo::Managers::UpgradePopupGate
