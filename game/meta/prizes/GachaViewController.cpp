#include "game/meta/prizes/GachaViewController.h"

#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(GachaViewController) {}

void GachaViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("gachaUnlockLevel", gachaUnlockLevel);
}

bool GachaViewController::HasEnoughLevel() const {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() && player->playerData->playerStars >= gachaUnlockLevel;
}

}  // namespace Brisolo::UI
