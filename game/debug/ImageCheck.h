#pragma once
// Requests every picture a restaurant's content names, and logs the prestige sums of its upgrades.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/RestaurantData.h"

namespace Brisolo::Debug {

class ImageCheck : public engine::Component {
    ENGINE_COMPONENT(ImageCheck, engine::Component)
public:
    Models::RestaurantData restaurantData;

    // The lines GetPrestigeValues logs, in order.
    static std::vector<std::string> PrestigeLines(const Models::RestaurantData& data);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void ValidadeImages();
    void GetPrestigeValues();
};

}  // namespace Brisolo::Debug
