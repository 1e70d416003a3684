#pragma once
// One stat row of an upgradable on a screen: two fill bars (the stat's upgrades reached, and reached
// after the next upgrade) and the value with its change in green; the rules are UpgradeStatRow's. A
// row whose stat does not apply hides its object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Upgradable.h"
#include "game/progression/UpgradeStatRow.h"

namespace Brisolo::UI {

class UpgradableInfoComponent : public engine::Component {
    ENGINE_COMPONENT(UpgradableInfoComponent, engine::Component)
public:
    static constexpr float kFillStep = 0.1f;

    engine::Ref<engine::Image> greenFiller;
    engine::Ref<engine::Image> yellowFiller;
    engine::Ref<engine::Text> upgradeInfo;
    engine::Ref<engine::SceneObject> upgradeCurrent;
    engine::Ref<engine::SceneObject> upgradeTotal;
    UpgradableInfoType type = UpgradableInfoType::Speed;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void UpdateInfo(const Models::Upgradable& upgradable, int currentLevel);
    // Writes the next level's value and raises the yellow bar to the green one in tenth-of-a-second
    // steps over about `animationTime` seconds; nothing on a hidden row.
    void AnimateInfo(const Models::Upgradable& upgradable, int currentLevel, float animationTime);

private:
    void Bind();
    engine::Routine FillRoutine(float rate, float timeLeft);
    engine::RoutineHandle fill_;
    bool bound_ = false;
};

}  // namespace Brisolo::UI
