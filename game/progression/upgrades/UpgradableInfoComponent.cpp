/*
 * Turns a computed stat row into widget states, then animates the step to the next level.
 * UpdateInfo comes first: it sets both bars, and AnimateInfo works out its speed from the gap it
 * finds between them. The optional parts of a row decide which widgets are touched, and unset
 * widgets are skipped.
 */
#include "game/progression/upgrades/UpgradableInfoComponent.h"

#include "engine/ui/FieldBinding.h"
#include "game/progression/upgrades/ShowObject.h"

namespace Brisolo::UI {
ENGINE_REGISTER_COMPONENT(UpgradableInfoComponent) {}

void UpgradableInfoComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("greenFiller", greenFiller);
    visitor.Field("yellowFiller", yellowFiller);
    visitor.Field("upgradeInfo", upgradeInfo);
    visitor.Field("upgradeCurrent", upgradeCurrent);
    visitor.Field("upgradeTotal", upgradeTotal);
    visitor.Field("infoType", type);  // a document's "type" names the component
}

void UpgradableInfoComponent::Awake() {
    Bind();
}

// Rows of a section not shown yet are filled before they wake.
void UpgradableInfoComponent::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this, {"upgradeCurrent", "upgradeTotal"});
}

void UpgradableInfoComponent::UpdateInfo(const Models::Upgradable& upgradable, int currentLevel) {
    Bind();
    const UpgradeStatRow row = BuildStatRow(type, upgradable, currentLevel);
    // Set before the early return, so a row hidden for one item comes back when the next item has
    // the stat.
    gameObject().SetActive(row.shown);
    if (!row.shown) return;
    if (greenFiller) greenFiller->fillAmount = row.greenFill;
    if (yellowFiller) yellowFiller->fillAmount = row.yellowFill;
    // Parts without a value leave the text or visibility as the previous call left it.
    if (upgradeInfo && row.info) upgradeInfo->SetText(*row.info);
    if (upgradeInfo && row.infoShown) upgradeInfo->gameObject().SetActive(*row.infoShown);
    if (greenFiller && row.greenShown) greenFiller->gameObject().SetActive(*row.greenShown);
    // Labels hidden at an item's last level show again for the next item shown.
    ShowObject(upgradeCurrent, row.labelsShown.value_or(true));
    ShowObject(upgradeTotal, row.labelsShown.value_or(true));
}

void UpgradableInfoComponent::AnimateInfo(const Models::Upgradable& upgradable, int currentLevel,
                                          float animationTime) {
    if (!gameObject().activeInHierarchy()) return;
    if (const auto next = NextValueText(type, upgradable, currentLevel); next && upgradeInfo)
        upgradeInfo->SetText(*next);
    if (!greenFiller || !yellowFiller || animationTime <= 0) return;
    // Two fills at once would both raise the yellow bar, so the earlier one is stopped first.
    StopRoutine(fill_);
    // The rate is fill per second: green 0.6, yellow 0.4 and 1 second give 0.2, which is about
    // 0.02 for each 0.1 second step.
    fill_ = StartRoutine(
        FillRoutine((greenFiller->fillAmount - yellowFiller->fillAmount) / animationTime, animationTime));
}

engine::Routine UpgradableInfoComponent::FillRoutine(float rate, float timeLeft) {
    while (timeLeft > 0 && yellowFiller && greenFiller) {
        yellowFiller->fillAmount += rate * kFillStep;
        // Lands exactly on green and ends early. If yellow starts above green the rate is
        // negative, and the first small step usually snaps it down to green.
        if (yellowFiller->fillAmount >= greenFiller->fillAmount) {
            yellowFiller->fillAmount = greenFiller->fillAmount;
            co_return;
        }
        co_await engine::Seconds(kFillStep);
        timeLeft -= kFillStep;
    }
}

}  // namespace Brisolo::UI
