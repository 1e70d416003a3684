#pragma once
// The upgrade shop's widgets: three tabs over the stations, ingredients and decorations sections,
// the coin and gem counters (shown once the screen has opened, counting toward the wallet) and the
// close button. The first restaurant's upgrade tutorial runs on it (UpgradeShopViewTutorial.cpp): a
// guide's balloon, a spotlight and gates that accept only what the current step asks for.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/content/Upgradable.h"
#include "game/frame/widgets/CurrencyDisplay.h"
#include "game/localization/LocalizationComponent.h"
#include "game/progression/upgrades/SectionButton.h"
#include "game/progression/upgrades/SectionShop.h"
#include "game/progression/upgrades/UpgradeTutorialRecipe.h"

namespace Brisolo::UI {

class UpgradeShopView : public engine::Component {
    ENGINE_COMPONENT(UpgradeShopView, engine::Component)
public:
    static constexpr const char* kSFXButtonOut = "kSFXButtonOut";

    engine::Ref<SectionButton> sectionStations;
    engine::Ref<SectionButton> sectionIngredients;
    engine::Ref<SectionButton> sectionDecorations;
    engine::Ref<CurrencyDisplay> scText;
    engine::Ref<CurrencyDisplay> hcText;
    engine::Ref<engine::SceneObject> scObject;
    engine::Ref<engine::SceneObject> hcObject;
    engine::Ref<engine::Button> closeButton;

    // ---- the upgrade tutorial
    std::string upgradeTutorialRecipe;  // the steps' asset
    bool TutorialActive = false;
    std::vector<UpgradeTutorialStep> steps;
    int currentStep = -1;
    bool firstButtonClicked = false;
    bool upgradeButtonClicked = false;
    // A purchase refused for want of coins lets the close button end the tutorial, unfinished.
    bool purchaseRefused = false;
    engine::Ref<engine::SceneObject> tutorialObjects;
    engine::Ref<LocalizationSystem::LocalizationComponent> characterText;
    engine::Ref<engine::Animator> characterConversationAnimator;
    int animatorState = -1;
    std::string openRightUp = "openRightUp";
    std::string openRightMiddle = "openRightMiddle";
    std::string openRightDown = "openRightDown";
    std::string openLeft = "openLeft";
    engine::Ref<engine::Animator> spotlightObjectAnimator;
    std::string triggerName;
    engine::Vec2 target{0, 0};
    float speed = 0.5f;
    engine::Ref<engine::SceneObject> ovenHolder;
    engine::Ref<engine::SceneObject> upgradeButtonHolder;
    engine::Ref<engine::SceneObject> bigImageHolder;
    engine::Ref<engine::Button> nextButton;
    // Without animations behind the triggers: the spotlight takes the size of the shape's object (by
    // SpotlightSize) and the balloon the place of the pose's object (right up, middle, down, left).
    engine::Ref<engine::SceneObject> spotlightObject;
    std::vector<engine::Ref<engine::SceneObject>> spotlightShapes;
    engine::Ref<engine::SceneObject> characterBalloon;
    std::vector<engine::Ref<engine::SceneObject>> balloonPoses;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // The section panels in tab order, stations first.
    std::vector<SectionShop*> sectionShops() const;
    void CreateObjects();
    void Init(const std::vector<Models::Upgradable>& upgradables);
    void ChangeSectionSelected(SectionButton& sectionSelected);
    // The item's tab, then the item; a beverage (no section) changes nothing.
    void ChangeToSectionAndUpgrade(const Models::Upgradable& upgradable);
    void ShowHideCoins(bool show);
    void SetInitialCurrencyValues();
    void OnEconomyChange();
    void ResetValues();
    void CloseView();
    void PlayButtonSound();

    void PlayTutorial();
    void NextStep();
    bool IsStep1() const { return currentStep == 1; }
    bool IsStep3() const { return currentStep == 3; }
    void FirstButton();
    void UpgradeButton();
    void ToggleInteractionOnAllSectionShops(bool value);
    void SetLockedUpgradableButtonForTutorial(int shopIndex, int buttonIndex, bool value);
    void SetSpotlight(SpotlightSize size, SpotlightObjects focus);
    void SetText(const std::string& localizationKey, bool isUp, bool isMiddle, bool isDown, bool isRight);
    // The step shown, or null outside the steps.
    const UpgradeTutorialStep* CurrentStep() const;
    // Whether the close button may close the shop now (a tutorial step may first move on or end).
    bool TutorialAllowsClose();

private:
    void FinishTutorial();
    void ShowShopAgain();
    void EndTutorialUnfinished();
    std::vector<SectionButton*> Tabs() const;
    void Bind();
    bool bound_ = false;
};

}  // namespace Brisolo::UI
