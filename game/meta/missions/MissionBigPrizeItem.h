#pragma once
// One reward on the reward popup: its picture, amount and title.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::UI {

class MissionBigPrizeItem : public engine::Component {
    ENGINE_COMPONENT(MissionBigPrizeItem, engine::Component)
public:
    engine::Ref<engine::Image> prizeImage;
    engine::Ref<engine::Text> amountText;
    engine::Ref<LocalizationSystem::LocalizationComponent> titleText;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    // An atlas the catalog does not know, or an empty picture name, leaves the picture as it was.
    void Init(const std::string& atlas, const std::string& imageName, std::int32_t amount,
              const std::string& titleKey);
};

}  // namespace Brisolo::UI
