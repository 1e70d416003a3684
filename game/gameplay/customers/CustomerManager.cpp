#include "game/gameplay/customers/CustomerManager.h"

#include "engine/core/Log.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(CustomerManager) {}

void CustomerManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("proccesSC", customersParams.proccesSC);
    visitor.Field("proccesXP", customersParams.proccesXP);
}

void CustomerManager::StartManager() {
    customersServed = 0;
    customersHappy = 0;
    engine::Log::Debug("CustomerManager.StartManager: no customers come to this kitchen yet");
}

void CustomerManager::StartCustomerSpawn() {
    engine::Log::Debug("CustomerManager.StartCustomerSpawn: no customers come to this kitchen yet");
}

}  // namespace Brisolo::Gameplay
