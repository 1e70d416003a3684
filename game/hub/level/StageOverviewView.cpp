/*
 * Shows how a finished level went, filling one of three panels from the coins, the customers
 * served, the level's content and its saved record. Waking binds the widgets and stores where the
 * failed and replay panels rest, which later openings use to place and move them. Opening the
 * success or failed panel first hides all three, while the replay panel slides in as the failed
 * one slides out. The panels share helpers for the result texts and the goals, and the failed and
 * replay panels also share the one for the met and missed marks.
 */
#include "game/hub/level/StageOverviewView.h"

#include "engine/tween/Ease.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/localization/LocalizationExtension.h"
#include "game/meta/powerups/slots/PowerUpPreGameSlotRow.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(StageOverviewView) {}

namespace {

using LocalizationSystem::LocalizationExtension;

constexpr const char* kManagerSprite = "sad";  // in every restaurant's recipe atlas

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlaySound(const char* id) {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(id);
}

// The customer target is the number of entries in customerOrder. It becomes an int so that it
// compares with the signed served count without mixing signed and unsigned.
int OrderCount(const Models::SeasonLevel& seasonLevel) {
    return static_cast<int>(seasonLevel.customerOrder.size());
}

}  // namespace

// The keys repeat the member names letter by letter, odd spellings included, so a key and whatever
// refers to it by name have to change together.
void StageOverviewView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sucessPanel", sucessPanel);
    visitor.Field("sucessCoinsText", sucessCoinsText);
    visitor.Field("sucessCustommersText", sucessCustommersText);
    visitor.Field("restrictionSucess", restrictionSucess);
    visitor.Field("noRestrictionSucess", noRestrictionSucess);
    visitor.Field("failedPanel", failedPanel);
    visitor.Field("failedHeaderText", failedHeaderText);
    visitor.Field("failedCoinsText", failedCoinsText);
    visitor.Field("failedCustommersText", failedCustommersText);
    visitor.Field("failedHCText", failedHCText);
    visitor.Field("restrictionFalied", restrictionFalied);
    visitor.Field("noRestrictionFailed", noRestrictionFailed);
    visitor.Field("failedCoinImage", failedCoinImage);
    visitor.Field("succededCoinImageFailScreen", succededCoinImageFailScreen);
    visitor.Field("failedCustomerImage", failedCustomerImage);
    visitor.Field("succededCustomerImageFailScreen", succededCustomerImageFailScreen);
    visitor.Field("replayPanel", replayPanel);
    visitor.Field("replayHeaderText", replayHeaderText);
    visitor.Field("replayCoinsText", replayCoinsText);
    visitor.Field("replayCustommersText", replayCustommersText);
    visitor.Field("restrictionReplay", restrictionReplay);
    visitor.Field("noRestrictionReplay", noRestrictionReplay);
    visitor.Field("retryCoinImage", retryCoinImage);
    visitor.Field("succededCoinImageRetryScreen", succededCoinImageRetryScreen);
    visitor.Field("retryCustomerImage", retryCustomerImage);
    visitor.Field("succededCustomerImageRetryScreen", succededCustomerImageRetryScreen);
    visitor.Field("powerUpSlots", powerUpSlots);
    visitor.Field("chefImage", chefImage);
    visitor.Field("managerImage", managerImage);
    visitor.Field("collectButton", collectButton);
    visitor.Field("nextLevelButton", nextLevelButton);
    visitor.Field("continueButton", continueButton);
    visitor.Field("retryButton", retryButton);
    visitor.Field("failedLobbyButton", failedLobbyButton);
    visitor.Field("playButton", playButton);
    visitor.Field("replayLobbyButton", replayLobbyButton);
    visitor.Field("tutorialActive", tutorialActive);
}

void StageOverviewView::Awake() {
    // Binding comes first because PlacePanels reads positions through failedPanel and replayPanel;
    // with those still empty, both stored positions would be zero.
    engine::BindFieldsByName(*this);
    PlacePanels();
}

void StageOverviewView::PlacePanels() {
    auto initial = [](const engine::Ref<engine::SceneObject>& panel) {
        auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->AnchoredPosition() : engine::Vec2{};
    };
    failedInitialPosition_ = initial(failedPanel);
    replayInitialPosition_ = initial(replayPanel);
}

// Moves a resting place straight down by the parent's height, the panel's own height and the
// margin, keeping x. With a resting y of 0, a parent 1000 high and a panel 600 high, y becomes 0 -
// (1000 + 600 + 750) = -2350. A missing rectangle counts as height 0, so the margin still applies.
engine::Vec2 StageOverviewView::OffScreenPosition(const engine::Ref<engine::SceneObject>& panel,
                                                  engine::Vec2 initial) const {
    auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    const engine::SceneObject* parent = panel ? panel->Parent() : nullptr;
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const float height = rect ? rect->Size().y : 0;
    const float parentHeight = parentRect ? parentRect->Size().y : 0;
    return {initial.x, initial.y - (parentHeight + height + kOffScreenMargin)};
}

// The value is written as it is, without a cap at the target, so 60 coins against 50 read 60/50.
// The colour and size tags are not closed: each holds until the next of its kind replaces it, and
// the second pair makes the target white and smaller.
std::string StageOverviewView::ResultText(const char* colourTag, int value, int target) {
    return std::string("<size=100%>") + colourTag + std::to_string(value) + "<color=#FFFFFF><size=80%>/" +
           std::to_string(target);
}

void StageOverviewView::SetResults(engine::Text* coinsText, engine::Text* customersText, int coins,
                                   int customersServed, const Models::SeasonLevel& seasonLevel) {
    if (coinsText)
        coinsText->SetText(ResultText(kCoinsColour, coins, seasonLevel.starTierNormalMode.firstTier));
    if (customersText)
        customersText->SetText(ResultText(kCustomersColour, customersServed, OrderCount(seasonLevel)));
}

// Reaching a target exactly counts as met. With 37 coins against a first tier of 50 the coin's
// missed mark shows; with 8 served of 8 orders the customer's met mark shows. Both marks of a pair
// are set on each call, so one left from an earlier opening does not linger.
void StageOverviewView::SetMarks(engine::SceneObject* coinMissed, engine::SceneObject* coinMet,
                                 engine::SceneObject* customerMissed, engine::SceneObject* customerMet,
                                 int coins, int customersServed, const Models::SeasonLevel& seasonLevel) {
    const bool coinsMet = coins >= seasonLevel.starTierNormalMode.firstTier;
    const bool customersMet = customersServed >= OrderCount(seasonLevel);
    SetShown(coinMissed, !coinsMet);
    SetShown(coinMet, coinsMet);
    SetShown(customerMissed, !customersMet);
    SetShown(customerMet, customersMet);
}

// Picks the goals whose level equals levelNumber; the first match ends the search, so a second
// entry for the same level is ignored. The goals widget and the noGoals object replace each other,
// and a missing manager, missing content or no match all end in noGoals.
void StageOverviewView::SetSecondaryGoals(int levelNumber, const Managers::LevelSaveData& record,
                                          OptionalGoalsComponent* goals, engine::SceneObject* noGoals) {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    if (const auto content = restaurants ? restaurants->CurrentRestaurantData() : nullptr) {
        for (const auto& objectives : content->levelObjectives) {
            if (!objectives || objectives->level != levelNumber) continue;
            SetShown(noGoals, false);
            if (goals) {
                goals->GetSceneObject()->SetActive(true);
                goals->InitGoals(true, *objectives, &record);
            }
            return;
        }
    }
    SetShown(noGoals, true);
    if (goals) goals->GetSceneObject()->SetActive(false);
}

void StageOverviewView::ResetPanels() {
    SetShown(sucessPanel.Get(), false);
    SetShown(failedPanel.Get(), false);
    SetShown(replayPanel.Get(), false);
}

void StageOverviewView::OpenSucessPanel(int coins, int customersServed,
                                        const Models::SeasonLevel& seasonLevel,
                                        const Managers::LevelSaveData& record, int levelNumber) {
    // The level's own display gives way to the result.
    if (auto* level = Gameplay::GameplayManager::GetInstance())
        if (Gameplay::GameplayHUD* hud = level->GetGameplayHUD()) hud->HideHud();
    ResetPanels();
    SetSecondaryGoals(levelNumber, record, restrictionSucess.Get(), noRestrictionSucess.Get());
    SetShown(sucessPanel.Get(), true);
    SetResults(sucessCoinsText.Get(), sucessCustommersText.Get(), coins, customersServed, seasonLevel);
    // The chef and manager pictures exclude each other: a win shows the chef, a loss the manager,
    // and the replay panel neither.
    if (managerImage) managerImage->GetSceneObject()->SetActive(false);
    SetShown(chefImage.Get(), true);
    PlaySound("kSFXGameWin");
}

void StageOverviewView::OpenFailedPanel(int coins, int customersServed, int continuePrice,
                                        const Models::SeasonLevel& seasonLevel,
                                        const Managers::LevelSaveData& record, int levelNumber) {
    ResetPanels();
    // A replay leaves the failed panel below the screen, so it is put back before it is shown
    // again; without this a second loss would open it out of sight.
    if (auto* rect = failedPanel ? failedPanel->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(failedInitialPosition_);
    SetSecondaryGoals(levelNumber, record, restrictionFalied.Get(), noRestrictionFailed.Get());
    SetShown(failedPanel.Get(), true);
    LocalizationExtension::SetLocalizedText(failedHeaderText.Get(), FailedLocaleKey);
    if (failedHCText) failedHCText->SetText(std::to_string(continuePrice));
    SetResults(failedCoinsText.Get(), failedCustommersText.Get(), coins, customersServed, seasonLevel);
    SetShown(chefImage.Get(), false);
    if (managerImage) managerImage->GetSceneObject()->SetActive(true);
    UpdateManagerInfo();
    PlaySound("kSFXGameLose");
    SetMarks(failedCoinImage.Get(), succededCoinImageFailScreen.Get(), failedCustomerImage.Get(),
             succededCustomerImageFailScreen.Get(), coins, customersServed, seasonLevel);
}

// Does not call ResetPanels, because the failed panel has to stay active to be seen sliding away.
// It is still active after the move, out of sight, until ResetPanels hides it.
void StageOverviewView::OpenReplayPanel(int coins, int customersServed, int levelNumber,
                                        const Models::SeasonLevel& seasonLevel,
                                        const Managers::LevelSaveData& record) {
    auto* replayRect = replayPanel ? replayPanel->GetComponent<engine::RectTransform>() : nullptr;
    // Placed below the screen before it is turned on, so it does not appear at its resting place
    // and then jump.
    if (replayRect) replayRect->SetAnchoredPosition(OffScreenPosition(replayPanel, replayInitialPosition_));
    SetSecondaryGoals(levelNumber, record, restrictionReplay.Get(), noRestrictionReplay.Get());
    SetShown(replayPanel.Get(), true);
    if (auto* failedRect = failedPanel ? failedPanel->GetComponent<engine::RectTransform>() : nullptr) {
        // Both moves start together: the failed panel is gone after 0.5 s, while the replay panel
        // takes 1 s to arrive. InBack first pulls slightly the opposite way; InOutBack overshoots
        // at both ends.
        engine::MoveAnchored(*failedRect, OffScreenPosition(failedPanel, failedInitialPosition_),
                             kFailedPanelOutTime)
            .SetEase(engine::Ease::InBack);
    }
    if (replayRect)
        engine::MoveAnchored(*replayRect, replayInitialPosition_, kReplayPanelInTime)
            .SetEase(engine::Ease::InOutBack);
    LocalizationExtension::SetLocalizedText(replayHeaderText.Get(), levelLocaleKey);
    LocalizationExtension::SetLocalizedParameter(replayHeaderText.Get(), "levelIndex",
                                                 std::to_string(levelNumber));
    SetResults(replayCoinsText.Get(), replayCustommersText.Get(), coins, customersServed, seasonLevel);
    InitPowerUpSlots();
    if (managerImage) managerImage->GetSceneObject()->SetActive(false);
    SetShown(chefImage.Get(), false);
    UpdateManagerInfo();
    SetMarks(retryCoinImage.Get(), succededCoinImageRetryScreen.Get(), retryCustomerImage.Get(),
             succededCustomerImageRetryScreen.Get(), coins, customersServed, seasonLevel);
}

void StageOverviewView::InitPowerUpSlots() {
    if (powerUpSlots) powerUpSlots->FillSlots();
}

void StageOverviewView::UpdateManagerInfo() {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    AtlasSpriteLoader* loader = AtlasSpriteLoader::GetInstance();
    if (!restaurants || !loader) return;
    const Models::Text& atlas = restaurants->RestaurantRecipeAtlasPath();
    if (!atlas) return;
    engine::Ref<engine::Image> image = managerImage;
    // The callback takes its own copy of the image reference instead of the view, so it does not
    // depend on the view when the sprite arrives. It checks both image and sprite, so a load that
    // yields nothing keeps the present picture.
    loader->GetSprite(*atlas, kManagerSprite, [image](const std::shared_ptr<const engine::Sprite>& sprite) {
        if (!image || !sprite) return;
        image->SetSprite(sprite);
        image->preserveAspect = true;
    });
}

}  // namespace Brisolo::UI
