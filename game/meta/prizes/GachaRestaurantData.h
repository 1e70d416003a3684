#pragma once
// On each restaurant model a restaurant prize can show: which restaurant it is and its title key,
// by which the screens pick the model.
#include <string>

#include "engine/core/Component.h"

class GachaRestaurantData : public engine::Component {
    ENGINE_COMPONENT(GachaRestaurantData, engine::Component)
public:
    std::string restaurantId;
    std::string titleLocaleKey;

    void VisitFields(engine::FieldVisitor& visitor) override;

    const std::string& RestaurantId() const { return restaurantId; }
    const std::string& TitleLocaleKey() const { return titleLocaleKey; }
};
