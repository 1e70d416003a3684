#include "game/hub/shop/ItemShopViewController.h"

#include "engine/core/Log.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(ItemShopViewController) {
    type.Method("SetTab", &ItemShopViewController::SetTab);
}

void ItemShopViewController::SetTab(const std::string& storeType) {
    engine::Log::Debug("ItemShopViewController.SetTab({})", storeType);
}

}  // namespace Brisolo::UI
