/*
 * Declares the card with its widgets and the pure text helpers, which are static so they can be
 * used without a card. The card makes no decision about availability: the caller passes it to Init
 * and sets the two overlays separately.
 */
#pragma once
// A power-up card of the earlier kitchen design: count against its limit, the player's secret
// ingredients against the recipe, the cooking time, and an info bubble.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/powerups/PowerUpData.h"
#include "game/progression/records/PowerUpPlayerData.h"

namespace Brisolo::UI {

class PowerUpBox : public engine::Component {
    ENGINE_COMPONENT(PowerUpBox, engine::Component)
public:
    static constexpr const char* craftingOptionLockedLocaleKey = "CraftingOptionLockedLocaleKey";
    // Name of the parameter inside the locked text that receives the unlock level, so it must
    // match the placeholder in the localised string.
    static constexpr const char* playerLevelRequired = "playerLevelRequired";

    engine::Ref<engine::Text> powerUpAmountText;
    engine::Ref<LocalizationSystem::LocalizationComponent> titleText;
    engine::Ref<LocalizationSystem::LocalizationComponent> descriptionText;
    engine::Ref<LocalizationSystem::LocalizationComponent> levelRequirementText;
    engine::Ref<engine::Text> materialAmountText;
    engine::Ref<engine::Text> timeToCraftText;
    engine::Ref<engine::Image> powerUpImage;
    // Shown and hidden apart from noSpace. Neither setter touches the other object, so a caller
    // that wants just one of them must clear the other.
    engine::Ref<engine::SceneObject> powerUpFull;
    engine::Ref<engine::SceneObject> noSpace;
    engine::Ref<engine::SceneObject> materialHide;
    engine::Ref<engine::SceneObject> prepareHide;
    engine::Ref<engine::SceneObject> blackImageHide;
    engine::Ref<engine::Button> prepareButton;
    engine::Ref<engine::Button> infoButton;
    // This value and the next two go together to ShowInfoBubble on each press of the info button,
    // so a change takes effect at the next opening.
    float powerupInfoOpenedTime = 2;
    float powerupInfoTweenTime = 0.3f;
    float powerupInfoScale = 0.1f;
    // Empty until the first Init. It is a copy, so the card does not depend on the lifetime of the
    // entry passed in.
    std::optional<PowerUpData> powerUpData;

    // "<color=red>10/10</color>" at the limit, white below it.
    static std::string CountText(std::int32_t count, std::int32_t limit);
    // "<color=grey>2</color>/3" while short, green once covered.
    static std::string IngredientText(std::int32_t total, std::int32_t required);
    // "<color=yellow>01h 30m</color>".
    static std::string CraftingTimeText(std::int32_t minutes);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void Init(const PowerUpData& data, const Managers::PowerUpPlayerData& player, bool available);
    void OpenPowerUpDescriptionPopup();
    void SetPrepareButtonNoSpace(bool value);
    void SetPrepareButtonFull(bool value);
};

}  // namespace Brisolo::UI
