/*
 * Gives scene buttons a way into the shop and the bundle offer, leaving the opening and tab choice
 * to ItemShopViewController and the view manager.
 */
#include "game/hub/shop/ShopController.h"

#include "engine/core/Log.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/SpecialOffer2ViewController.h"
#include "game/hub/shop/ItemShopViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(ShopController) {
    type.Method("OpenShop", &ShopController::OpenShop);
    type.Method("OpenSpecialOffer", &ShopController::OpenSpecialOffer);
}

void ShopController::OpenShop(const std::string& storeType) {
    ViewManager* views = ViewManager::GetInstance();
    auto* shop = views ? views->GetViewController<ItemShopViewController>() : nullptr;
    // A missing view manager ends here as well, since the lookup above then yields null.
    if (!shop) {
        engine::Log::Error("ShopController: there is no shop to open");
        return;
    }
    shop->OpenShop(storeType);
}

void ShopController::OpenSpecialOffer() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->OpenViewController<SpecialOffer2ViewController>();
}

}  // namespace Brisolo::UI
