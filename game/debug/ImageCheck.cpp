/*
 * Inspects one restaurant's content through two methods that can be called by name. One walks the
 * ingredients and station upgrades and asks the sprite loader for each named picture; the other
 * turns the upgrades' XP and the prestige values into log lines. Both read the restaurantData
 * field and leave it unchanged.
 */
#include "game/debug/ImageCheck.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"

namespace Brisolo::Debug {
namespace {

void Request(const Models::Text& atlas, const Models::Text& name) {
    AtlasSpriteLoader* loader = AtlasSpriteLoader::GetInstance();
    if (!loader || !atlas || !name || name->empty()) return;
    // The name is copied into the callback, which may run after the content is gone. The callback
    // ignores the sprite it receives, so its log line only tells that the request was answered.
    loader->GetSprite(*atlas, *name, [shown = *name](const std::shared_ptr<const engine::Sprite>&) {
        engine::Log::Debug("Sprite load:{}", shown);
    });
}

}  // namespace

ENGINE_REGISTER_COMPONENT(ImageCheck) {
    type.Method("ValidadeImages", &ImageCheck::ValidadeImages);
    type.Method("GetPrestigeValues", &ImageCheck::GetPrestigeValues);
}

void ImageCheck::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("restaurantData", restaurantData);
}

std::vector<std::string> ImageCheck::PrestigeLines(const Models::RestaurantData& data) {
    std::int64_t sum = 0;
    for (const Models::Upgradable& upgradable : data.upgradables)
        for (const Models::UpgradableLevelInfo& level : upgradable.upgradeLevelInfos) sum += level.xpReward;
    std::vector<std::string> lines{engine::Format("MaxXP: {0}", sum),
                                   engine::Format("XP per Level: {0}", sum / 6)};
    const struct {
        const char* label;
        int percent;
    } shares[] = {{"Level 1(10%): {0}", 5},  {"Level 2(10%): {0}", 10}, {"Level 3(10%): {0}", 14},
                  {"Level 4(15%): {0}", 17}, {"Level 5(15%): {0}", 24}, {"Level 6(20%): {0}", 30}};
    // Multiplying before dividing keeps the share in whole numbers: with a sum of 250, 5 percent
    // is 1250 / 100 = 12, the half dropped. The percents add up to 100, yet the printed shares can
    // total slightly less than the sum.
    for (const auto& share : shares) lines.push_back(engine::Format(share.label, sum * share.percent / 100));
    std::int64_t total = 0;
    for (std::int32_t value : data.prestigeValues) total += value;
    lines.push_back(engine::Format("Total prestige: {0}", total));
    return lines;
}

void ImageCheck::ValidadeImages() {
    for (const Models::IngredientsModel& ingredient : restaurantData.ingredients)
        for (const Models::IngredientsImages& image : ingredient.ingredientsImages)
            Request(restaurantData.restaurantIngredientSpritesAddress, image.name);
    for (const Models::Upgradable& upgradable : restaurantData.upgradables)
        for (const Models::UpgradableLevelInfo& level : upgradable.upgradeLevelInfos)
            Request(restaurantData.restaurantStationsSpritesAddress, level.upgradableImageName);
}

void ImageCheck::GetPrestigeValues() {
    for (const std::string& line : PrestigeLines(restaurantData)) engine::Log::Info("{}", line);
}

}  // namespace Brisolo::Debug
