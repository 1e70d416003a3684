#pragma once
// Opens the shop on a tab, or the bundle offer, for buttons placed in scenes.
#include <string>

#include "game/frame/SingletonInstance.h"

namespace Brisolo::UI {

class ShopController : public SingletonInstance<ShopController> {
    ENGINE_COMPONENT(ShopController, engine::Component)
public:
    // Opens the shop when it is not open (also after it was closed), then shows the tab.
    void OpenShop(const std::string& storeType);
    void OpenSpecialOffer();
};

}  // namespace Brisolo::UI
