#pragma once
// A power-up's recipe board in the kitchen: name, icon, the player's count, the secret ingredients
// the recipe needs against the player's total, and a lock while the player has too few stars.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/powerups/PowerUpData.h"

namespace Brisolo::UI {

class SkillBoardView : public engine::Component {
    ENGINE_COMPONENT(SkillBoardView, engine::Component)
public:
    static constexpr const char* kPlayerLevelRequired = "playerLevelRequired";

    engine::Ref<LocalizationSystem::LocalizationComponent> skillName;
    engine::Ref<engine::Text> resourceAmountText;
    engine::Ref<engine::Text> skillAmountText;
    engine::Ref<LocalizationSystem::LocalizationComponent> LockedText;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::SceneObject> locked;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    const PowerUpData* powerUpData() const { return powerUpData_ ? &*powerUpData_ : nullptr; }
    void SetPowerUpData(const PowerUpData& data);
    void UpdatePowerUpAmount();
    void SetBoardLocked(bool value);

private:
    std::optional<PowerUpData> powerUpData_;
};

}  // namespace Brisolo::UI
