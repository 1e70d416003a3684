#pragma once
// One row of the prize list: the prize of one tier with its picture, title and amount, or its unlock
// text for a restaurant or an upgradable, and a mark once collected.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/records/GachaPrizeSavedInfo.h"

class AvailablePrizeItem : public engine::Component {
    ENGINE_COMPONENT(AvailablePrizeItem, engine::Component)
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemTitleText, primaryAmountText, mixedAmountText;
    engine::Ref<engine::SceneObject> unlockedText, collectedComponents, restaurantPosition;
    std::string restaurantUnlockLocaleKey, upgradableMaxLocaleKey;  // authored

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    // No prize: the row keeps what it showed.
    void Init(const Brisolo::Managers::GachaPrizeSavedInfo* gachaInfo);
};
