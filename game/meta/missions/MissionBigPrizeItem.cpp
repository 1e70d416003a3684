/*
 * Fills one reward entry with its title, amount and picture, skipping a widget that is not bound.
 */
#include "game/meta/missions/MissionBigPrizeItem.h"

#include "engine/ui/FieldBinding.h"
#include "game/meta/missions/MissionAssets.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(MissionBigPrizeItem) {}

void MissionBigPrizeItem::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("prizeImage", prizeImage);
    visitor.Field("amountText", amountText);
    visitor.Field("titleText", titleText);
}

void MissionBigPrizeItem::Awake() {
    engine::BindFieldsByName(*this);
}

void MissionBigPrizeItem::Init(const std::string& atlas, const std::string& imageName, std::int32_t amount,
                               const std::string& titleKey) {
    if (titleText) {
        // Kinds of reward without a title arrive with an empty key. Clearing the label keeps a
        // copied item from showing the text its template carried.
        if (titleKey.empty()) {
            titleText->ClearText();
        } else {
            titleText->UpdateText(titleKey);
        }
    }
    if (amountText) amountText->SetText(std::to_string(amount));
    if (!prizeImage) return;
    // SpriteAddress has already logged a refusal, so a failed result is dropped here without
    // another message.
    const engine::Result<std::string> address = Managers::MissionAssets::SpriteAddress(atlas, imageName);
    if (address) prizeImage->LoadSprite(address.Value());
}

}  // namespace Brisolo::UI
