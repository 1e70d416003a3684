/*
 * Runs the upgrade shop's screen: it sorts the restaurant's upgradables into three sections,
 * switches between their tabs and keeps the two currency counters in step with the wallet. Init
 * fills each section and gives its tab a handler leading to ChangeSectionSelected, which other
 * code can also reach through ChangeToSectionAndUpgrade. Tabs is the common source for whatever
 * acts on all sections, and it leaves out tabs that are not set. While the tutorial is active,
 * changing section and closing first have to pass its gates.
 */
#include "game/progression/upgrades/UpgradeShopView.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/upgrades/ShowObject.h"
#include "game/progression/upgrades/UpgradeShopViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(UpgradeShopView) {
    type.Method("CloseView", &UpgradeShopView::CloseView);
    type.Method("PlayButtonSound", &UpgradeShopView::PlayButtonSound);
    type.Method("NextStep", &UpgradeShopView::NextStep);
}

void UpgradeShopView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sectionStations", sectionStations);
    visitor.Field("sectionIngredients", sectionIngredients);
    visitor.Field("sectionDecorations", sectionDecorations);
    visitor.Field("scText", scText);
    visitor.Field("hcText", hcText);
    visitor.Field("scObject", scObject);
    visitor.Field("hcObject", hcObject);
    visitor.Field("closeButton", closeButton);
    visitor.Field("upgradeTutorialRecipe", upgradeTutorialRecipe);
    visitor.Field("tutorialObjects", tutorialObjects);
    visitor.Field("characterText", characterText);
    visitor.Field("characterConversationAnimator", characterConversationAnimator);
    visitor.Field("spotlightObjectAnimator", spotlightObjectAnimator);
    visitor.Field("speed", speed);
    visitor.Field("ovenHolder", ovenHolder);
    visitor.Field("upgradeButtonHolder", upgradeButtonHolder);
    visitor.Field("bigImageHolder", bigImageHolder);
    visitor.Field("nextButton", nextButton);
    visitor.Field("spotlightObject", spotlightObject);
    visitor.Field("spotlightShapes", spotlightShapes);
    visitor.Field("characterBalloon", characterBalloon);
    visitor.Field("balloonPoses", balloonPoses);
}

void UpgradeShopView::Awake() {
    Bind();
}

// Awake, CreateObjects and Init all call this, because the shop may be filled before it wakes; the
// flag lets just the first call bind and hook up the close button.
void UpgradeShopView::Bind() {
    if (bound_) return;
    bound_ = true;
    // The tutorial's animations are optional: without them the spotlight and balloon move by data.
    engine::BindFieldsByName(*this, {"characterConversationAnimator", "spotlightObjectAnimator"});
    if (closeButton) {
        closeButton->onClick.Clear();
        closeButton->onClick.Subscribe(*this, [this] { CloseView(); });
    }
}

// From here on, wallet changes reach the counters through OnEconomyChange; OnEnable covers changes
// made while the view was not listening.
void UpgradeShopView::Start() {
    Managers::PlayerEconomyManager::onEconomyChangeDelegate().Subscribe(*this, [this] { OnEconomyChange(); });
}

void UpgradeShopView::OnEnable() {
    SetInitialCurrencyValues();
}

// The order is fixed but the positions are not: without an ingredients tab, decorations moves from
// index 2 to index 1. sectionShops closes up in the same way when a tab has no panel.
std::vector<SectionButton*> UpgradeShopView::Tabs() const {
    std::vector<SectionButton*> tabs;
    for (const auto* tab : {&sectionStations, &sectionIngredients, &sectionDecorations})
        if (*tab) tabs.push_back(tab->Get());
    return tabs;
}

std::vector<SectionShop*> UpgradeShopView::sectionShops() const {
    std::vector<SectionShop*> shops;
    for (SectionButton* tab : Tabs())
        if (tab->thisSectionPanel) shops.push_back(tab->thisSectionPanel.Get());
    return shops;
}

void UpgradeShopView::CreateObjects() {
    Bind();
    for (SectionShop* shop : sectionShops()) shop->CreateFirstItems();
}

// Each item is copied into its section's list in the order given. Beverages have no section and
// are dropped. A section with no items is still initialised, with an empty list, so it does not
// keep items from an earlier call.
void UpgradeShopView::Init(const std::vector<Models::Upgradable>& upgradables) {
    Bind();
    engine::Log::Info("Initializing Upgrade Shop View.");
    std::vector<Models::Upgradable> stations, ingredients, decorations;
    for (const Models::Upgradable& upgradable : upgradables) {
        switch (upgradable.upgradableType) {
            case Models::UpgradableType::Station:
                stations.push_back(upgradable);
                break;
            case Models::UpgradableType::Ingredient:
                ingredients.push_back(upgradable);
                break;
            case Models::UpgradableType::Decoration:
                decorations.push_back(upgradable);
                break;
            case Models::UpgradableType::Beverage:
                break;
        }
    }
    const std::pair<const engine::Ref<SectionButton>*, const std::vector<Models::Upgradable>*> sections[] = {
        {&sectionStations, &stations},
        {&sectionIngredients, &ingredients},
        {&sectionDecorations, &decorations}};
    // The pairs point at the local lists, so each panel has to take what it needs during its Init
    // call. Click is assigned, not added, so calling Init again leaves one handler per tab.
    for (const auto& [tab, items] : sections) {
        if (!*tab) continue;
        if ((*tab)->thisSectionPanel) (*tab)->thisSectionPanel->Init(*items);
        (*tab)->Click = [this](SectionButton& pressed) { ChangeSectionSelected(pressed); };
    }
    // Comes last, when the panels are filled and the tabs have their handlers. It takes the same
    // path as a press, so it plays the button sound and can be refused by the tutorial.
    if (sectionStations) ChangeSectionSelected(*sectionStations);
}

void UpgradeShopView::ChangeSectionSelected(SectionButton& sectionSelected) {
    // During the tutorial a change passes only if there is a current step and that step is a
    // section changer; having no current step refuses it too. A refused change makes no sound.
    if (TutorialActive && !(CurrentStep() && CurrentStep()->isSectionChanger)) return;
    PlayButtonSound();
    // All tabs are released before the chosen one is pressed, so there is no need to remember
    // which was open, and pressing the open tab again simply presses it anew.
    for (SectionButton* tab : Tabs()) tab->UnpressSection();
    sectionSelected.PressSection();
}

void UpgradeShopView::ChangeToSectionAndUpgrade(const Models::Upgradable& upgradable) {
    const engine::Ref<SectionButton>* tab = nullptr;
    switch (upgradable.upgradableType) {
        case Models::UpgradableType::Decoration:
            tab = &sectionDecorations;
            break;
        case Models::UpgradableType::Ingredient:
            tab = &sectionIngredients;
            break;
        case Models::UpgradableType::Station:
            tab = &sectionStations;
            break;
        case Models::UpgradableType::Beverage:
            return;
    }
    // The pointer itself is set by now, since a beverage has already returned; what is tested is
    // whether that tab exists in this shop.
    if (!*tab) return;
    // The tab comes first so that the item is opened in a section already asked to show.
    ChangeSectionSelected(**tab);
    if ((*tab)->thisSectionPanel) (*tab)->thisSectionPanel->OpenUpgrade(upgradable, -1);
}

void UpgradeShopView::ShowHideCoins(bool show) {
    ShowObject(scObject, show);
    ShowObject(hcObject, show);
}

// Sets the amounts outright, for a screen that is just appearing; OnEconomyChange instead gives
// the counters a new goal to count toward.
void UpgradeShopView::SetInitialCurrencyValues() {
    const auto* economy = Managers::PlayerEconomyManager::GetInstance();
    if (!economy) return;
    if (scText) scText->SetAmountText(economy->ScAmount());
    if (hcText) hcText->SetAmountText(economy->HcAmount());
}

void UpgradeShopView::OnEconomyChange() {
    const auto* economy = Managers::PlayerEconomyManager::GetInstance();
    if (!economy) return;
    if (scText) scText->SetNewAmountGoal(economy->ScAmount());
    if (hcText) hcText->SetNewAmountGoal(economy->HcAmount());
}

void UpgradeShopView::ResetValues() {
    for (SectionShop* shop : sectionShops()) shop->ResetValues();
}

void UpgradeShopView::CloseView() {
    // This call can itself move the tutorial on or end it, so it should be made once per press.
    // When it refuses, neither the sound nor the close follows.
    if (!TutorialAllowsClose()) return;
    SoundHook::Play(kSFXButtonOut);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<UpgradeShopViewController>(true);
}

void UpgradeShopView::PlayButtonSound() {
    SoundHook::Play(GameConstants::SFX_BUTTON_IN);
}

}  // namespace Brisolo::UI
