#pragma once
// One section of the upgrade shop (stations, ingredients or decorations): the items as buttons, and
// the item tapped in one of four states: locked, at its last level, running (a countdown with the
// two ways to finish at once) or for sale (duration, price, prestige gain and the buy button). The
// rules of the upgrade itself belong to PlayerManager; short of coins or gems, the currency offer
// opens for what is missing.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Upgradable.h"
#include "game/localization/LocalizationComponent.h"
#include "game/progression/Currency.h"
#include "game/progression/upgrades/UpgradableInfoComponent.h"
#include "game/progression/upgrades/UpgradeButton.h"

namespace Brisolo::UI {

class SectionShop : public engine::Component {
    ENGINE_COMPONENT(SectionShop, engine::Component)
public:
    static constexpr int NUM_OBJECTS = 10;
    static constexpr const char* kSFXUpgrade = "kSFXUpgrade";
    static constexpr const char* upgradeLockedDescriptionLocaleKey = "UpgradeLockedDescriptionLocaleKey";
    static constexpr const char* upgradeCompletedDescriptionLocaleKey =
        "UpgradeCompletedDescriptionLocaleKey";
    // The two titles above the duration, through the text tables so every language reads its own.
    static constexpr const char* deliveryTime = "UpgradeDeliveryTimeLocaleKey";
    static constexpr const char* deliveryInProgress = "UpgradeDeliveryInProgressLocaleKey";
    static constexpr const char* levelUnlocked = "levelUnlocked";
    static constexpr const char* item = "item";
    static constexpr const char* kAccelerateVideoView = "AccelerateUpgradeVideoViewController";
    static constexpr const char* freePriceLocaleKey = "UpgradeFreePriceLocaleKey";

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<LocalizationSystem::LocalizationComponent> sectionName;
    std::string sectionKey;
    engine::Ref<engine::SceneObject> sectionHeaderGroup;
    engine::Ref<engine::SceneObject> sectionUpgradeGroup;
    engine::Ref<engine::Image> sectionImage;
    engine::Ref<engine::SceneObject> upgradableButtonsContent;
    engine::Ref<engine::SceneObject> upgradeButtonTemplate;
    std::vector<engine::Ref<UpgradableInfoComponent>>
        upgradableInfoComponents;  // the rows below, when not authored
    std::vector<engine::Ref<UpgradeButton>> buttonsList;
    engine::Ref<engine::SceneObject> sectionBuyGroup;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::SceneObject> scPrice;
    engine::Ref<engine::Text> scPriceText;
    engine::Ref<engine::SceneObject> hcPrice;
    engine::Ref<engine::Text> hcPriceText;
    engine::Ref<engine::Text> xpEarnText;
    engine::Ref<engine::SceneObject> maxUpgradeContent;
    engine::Ref<LocalizationSystem::LocalizationComponent> maxUpgradeText;
    engine::Ref<engine::Text> upgradeLevelText;
    engine::Ref<engine::SceneObject> upgradeLevelGroup;  // holds the text; hidden when the upgrade gives none
    engine::Ref<engine::SceneObject> lockedContent;
    engine::Ref<LocalizationSystem::LocalizationComponent> lockedText;
    engine::Ref<engine::Image> lockedSectionImage;
    engine::Ref<engine::SceneObject> timerGroup;
    engine::Ref<engine::Text> timerText;
    engine::Ref<LocalizationSystem::LocalizationComponent> deliveryTimeTitleText;
    engine::Ref<engine::Text> hcToAcelerateAmountText;
    engine::Ref<engine::SceneObject> idleTimerGroup;
    engine::Ref<engine::Text> idleTimerText;
    engine::Ref<engine::Button> skipWaitingHCButton;
    engine::Ref<engine::Button> skipWaitingVideoButton;

    std::optional<Models::Upgradable> currentUpgradable;
    std::optional<engine::DateTime> currentDateTime;
    bool isCountingTime = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;

    void CreateFirstItems();
    void Init(const std::vector<Models::Upgradable>& upgradables);
    void ResetItems(const std::vector<Models::Upgradable>& upgradables);
    void SelectItem();
    void UnSelectItem();
    // `index` is the tapped button's; -1 refreshes the item shown.
    void OpenUpgrade(const Models::Upgradable& upgradable, int index);
    void UpgradeSkill();
    void AccelerateUpgradeWithHC();
    void AccelerateUpgradeWatchingVideo();
    void AccelerateUpgrade();
    void SetTimerText(long long seconds);
    void SetIdleTimerText(long long seconds);
    void UpdateSelectedButton(const std::string& key);
    void ResetValues();
    void PlayButtonSound();
    void ToggleAllButtonsInteraction(bool value);
    void ToggleLockedButtonForTutorial(int buttonIndex, bool value);

private:
    // Panels of a hidden section are filled before they ever wake.
    void Bind();
    UpgradeButton* MakeButton();
    void ShowTimer(long long seconds);
    void ShowPrice(const engine::Ref<engine::SceneObject>& group, const engine::Ref<engine::Text>& text,
                   int amount);
    // The picture of the item shown; a late sprite for an item no longer shown is dropped.
    void ShowPicture(const engine::Ref<engine::Image>& image, const Models::Text& spriteName);
    void OfferMissing(Currency currency, int missing);
    std::string CurrentKey() const;
    // The tutorial's purchase: free, finished at once, and shown by the evolution presentation.
    void BuyForTutorial(const Models::Upgradable& upgradable, const std::string& restaurantId);
    bool bound_ = false;
};

}  // namespace Brisolo::UI
