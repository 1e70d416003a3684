/*
 * Passes the restaurant's id and title key to the field visitor, after the base component's own
 * fields.
 */
#include "game/meta/prizes/GachaRestaurantData.h"

ENGINE_REGISTER_COMPONENT(GachaRestaurantData) {}

void GachaRestaurantData::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("restaurantId", restaurantId);
    visitor.Field("titleLocaleKey", titleLocaleKey);
}
