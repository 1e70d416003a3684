#pragma once
// One oven of the kitchen of skills, shown from its saved record: hidden (`Empty`), for sale
// (`Locked`), ready to prepare (`Unlocked`), cooking with its countdown (`Working`) or finished with
// a collect button (`Done`). A saved state shows as the look of the same number. Cooking runs on the
// local clock against the saved start, so it goes on while the game is closed; the countdown also
// runs every frame while the screen is open.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/powerups/PowerUpOvenUnlockPrice.h"
#include "game/progression/records/PowerUpOvenData.h"

namespace Brisolo::UI {

class CookingPowerUpIcon;
class SkillOvenCounter;
class KitchenOfSkillsViewController;

class SkillOven : public engine::Component {
    ENGINE_COMPONENT(SkillOven, engine::Component)
public:
    enum class ESkillOvenState : std::int32_t { Empty = 0, Locked = 1, Unlocked = 2, Working = 3, Done = 4 };

    static constexpr float kVideoHurryMinutes = 30;
    static constexpr float kCollectFlightSeconds = 0.8f;
    static constexpr float kCollectWaitSeconds = 0.9f;
    static constexpr const char* kOvenUnlockTextKey = "UnlockOvenDescriptionLocaleKey";

    std::int32_t index = 0;  // authored, 0 to 3
    engine::Ref<engine::Image> heat;
    engine::Ref<engine::SceneObject> LockedButtonImage;
    engine::Ref<engine::SceneObject> panAnimation;
    engine::Ref<engine::SceneObject> oven;
    engine::Ref<CookingPowerUpIcon> powerUpIcon;
    engine::Ref<engine::Button> hurryButton;
    engine::Ref<engine::Button> prepareButton;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Text> unlockPriceText;  // the gems the unlock button asks
    engine::Ref<SkillOvenCounter> OvenCounter;

    engine::TimeSpan timeToFinishCooking;
    engine::DateTime cookingStartTime;
    // The oven's record in the player's profile, set by InitOnState.
    Managers::PowerUpOvenData* powerUpOvenData = nullptr;
    std::string currentCookingSkillAtlasPath;
    std::string currentCookingSkillName;
    Managers::PowerUpType currentCookingSkillType = Managers::PowerUpType::SuperSpeed;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    ESkillOvenState currentState() const { return currentState_; }
    void InitOnState(Managers::PowerUpOvenData& ovenData, const PowerUpOvenUnlockPrice* price);
    void SetState(ESkillOvenState state, Managers::PowerUpOvenData* ovenData);
    void UpdateCookingRemainingTime(engine::DateTime cookingStartDateTime, std::int32_t timeToCraftInMinutes);
    void ConfirmFinishPreparing();
    void ConfirmPrepare(const std::string& skillName, const std::string& spriteAtlasPath,
                        Managers::PowerUpType powerUpType);
    void ConfirmADHurry(bool sucess);
    void OnConfirmSlotPurchase();

    // Button handlers.
    void Prepare();
    void Hurry();
    void Unlock();
    void Collect();

    // The record's state; Available without a record.
    Managers::PowerUpOvenState GetOvenState() const;

private:
    void ShowAll(bool show);
    // Takes the power-up cooking or ready from the record; false when its key names no power-up.
    bool TakePowerUpFromRecord(const Managers::PowerUpOvenData& ovenData);
    void WriteTimerText();
    void Save() const;
    engine::Routine CollectRoutine(std::int32_t slot);

    ESkillOvenState currentState_ = ESkillOvenState::Empty;
    bool collecting_ = false;
};

const char* ToString(SkillOven::ESkillOvenState state);

}  // namespace Brisolo::UI
