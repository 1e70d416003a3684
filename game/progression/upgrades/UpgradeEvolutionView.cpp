/*
 * Plays the finished upgrades one after another, each from its old level to its new one. Init
 * stacks the completed records and calls NextUpgradeCompleted, which takes records until one can
 * be shown and starts PlayUpgradeAnimation for it. That routine ends in CheckForNextEvolution,
 * which either goes back for another record or finishes through ForceClose. The current record,
 * its content entry and the two levels are members shared by these steps, so they rely on one
 * routine running at a time. upgradablesKeys gathers what was shown for the closing event.
 */
#include "game/progression/upgrades/UpgradeEvolutionView.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/upgrades/ShowObject.h"
#include "game/progression/upgrades/UpgradeEvolutionViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(UpgradeEvolutionView) {
    type.Method("CloseView", &UpgradeEvolutionView::CloseView);
}

void UpgradeEvolutionView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("upgradableInfoComponents", upgradableInfoComponents);
    visitor.Field("itemImage", itemImage);
    visitor.Field("itemNameText", itemNameText);
    visitor.Field("effectsObject", effectsObject);
    visitor.Field("evolutionShowTime", evolutionShowTime);
    visitor.Field("closeScreenTime", closeScreenTime);
    visitor.Field("animationTime", animationTime);
}

void UpgradeEvolutionView::Awake() {
    Bind();
}

// Awake and Init both call this, so the fields are bound whichever comes first, and the flag makes
// the later call do nothing. The children are searched for rows just when the list is still empty
// after binding.
void UpgradeEvolutionView::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this);
    if (upgradableInfoComponents.empty())
        for (UpgradableInfoComponent* row :
             gameObject().GetComponentsInChildren<UpgradableInfoComponent>(true))
            upgradableInfoComponents.emplace_back(row);
}

// Records are pushed in list order, so A, B, C plays as C, B, A. A stack that still holds records
// is added to, not replaced, while the shown keys start afresh. The content list must be stored
// before the last call, which looks keys up in it. With no records at all, that call closes the
// view at once.
void UpgradeEvolutionView::Init(const std::vector<Managers::UpgradeInProgresData>& upgradesCompleted,
                                const std::vector<Models::Upgradable>& upgradables) {
    Bind();
    if (!upgradesCompletedStack) upgradesCompletedStack.emplace();
    for (const auto& record : upgradesCompleted) upgradesCompletedStack->push(record);
    upgradablesList = upgradables;
    upgradablesKeys.clear();
    NextUpgradeCompleted();
}

// Runs through the whole list, so if two entries share a key the later one is kept. On a miss
// currentUpgradable still holds the previous item, which is why the caller must test the result
// before using it.
bool UpgradeEvolutionView::GetCurrentUpgradable() {
    bool found = false;
    for (const Models::Upgradable& upgradable : upgradablesList) {
        if (upgradable.key != Models::Text(currentUpgradableCompleted.key)) continue;
        currentUpgradable = upgradable;
        found = true;
    }
    return found;
}

void UpgradeEvolutionView::NextUpgradeCompleted() {
    auto* player = Managers::PlayerManager::GetInstance();
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    while (upgradesCompletedStack && !upgradesCompletedStack->empty()) {
        // The record is copied into the member before the pop destroys the stack's own; key below
        // refers to that copy and so stays valid.
        currentUpgradableCompleted = upgradesCompletedStack->top();
        upgradesCompletedStack->pop();
        const std::string& key = currentUpgradableCompleted.key;
        if (!GetCurrentUpgradable()) {
            engine::Log::Error("Evolution: \"{}\" is not an upgradable of this restaurant; skipped", key);
            continue;
        }
        // The new level comes from the save, not from the record: saved level 3 plays as 2 to 3.
        // If either manager is missing the level counts as 0, which gives -1 below and skips the
        // record.
        currentLevel =
            player && restaurants ? player->GetUpgradableLevel(restaurants->CurrentRestaurantId(), key) : 0;
        previousLevel = currentLevel - 1;
        if (previousLevel < 0) {
            engine::Log::Error("Evolution: \"{}\" is saved at level {}, with no level below; skipped", key,
                               currentLevel);
            continue;
        }
        // Reached after both checks, so the keys of skipped records stay out of the items-upgraded
        // event.
        upgradablesKeys.push_back(key);
        engine::Log::Info("Got current upgradable: {} level {} (+{} prestige)", key,
                          currentUpgradableCompleted.level, currentUpgradableCompleted.xpReward);
        // The loop ends here for now; the routine asks for the next record itself once this one
        // has been shown.
        presenting_ = StartRoutine(PlayUpgradeAnimation());
        return;
    }
    // Nothing (left) to show: the keys already shown still go out.
    if (!upgradablesKeys.empty()) {
        ForceClose();
        return;
    }
    CloseView();
}

// With the default times, the old level stands for 1 s, the bars then get 0.8 s of the next 1 s to
// fill, the new picture and effect appear at 2 s, and the next record is looked for at 3 s. An
// animationTime above half of evolutionShowTime would outlast the wait before the picture changes.
engine::Routine UpgradeEvolutionView::PlayUpgradeAnimation() {
    engine::Log::Info("Setting previous evolution.");
    if (itemNameText) itemNameText->UpdateText(currentUpgradable.localizationKey.value_or(""));
    ShowObject(effectsObject, false);
    for (const auto& row : upgradableInfoComponents)
        if (row) row->UpdateInfo(currentUpgradable, previousLevel);
    SetImage(previousLevel);
    co_await engine::Seconds(evolutionShowTime * 0.5f);
    engine::Log::Info("Starting animation.");
    for (const auto& row : upgradableInfoComponents)
        if (row) row->AnimateInfo(currentUpgradable, previousLevel, animationTime);
    co_await engine::Seconds(evolutionShowTime * 0.5f);
    engine::Log::Info("Setting next evolution.");
    SetImage(currentLevel);
    ShowObject(effectsObject, true);
    co_await engine::Seconds(closeScreenTime);
    CheckForNextEvolution();
}

// An empty stack finishes the presentation. With records left, it goes on only while the
// controller is still open, so a view closed midway does not start another upgrade.
void UpgradeEvolutionView::CheckForNextEvolution() {
    if (!upgradesCompletedStack || upgradesCompletedStack->empty()) {
        ForceClose();
        return;
    }
    const ViewManager* views = ViewManager::GetInstance();
    if (views && views->IsViewOpened<UpgradeEvolutionViewController>()) NextUpgradeCompleted();
}

// The event goes out before the close is requested, with all the shown keys in one call.
void UpgradeEvolutionView::ForceClose() {
    if (auto* bus = Managers::NotificationManager::GetInstance())
        bus->Notify(NotificationEvents::GameEvents, NotificationEventsValue::ItemsUpgraded, upgradablesKeys);
    engine::Log::Info("Items upgraded: {}", upgradablesKeys.size());
    CloseView();
}

void UpgradeEvolutionView::CloseView() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<UpgradeEvolutionViewController>(true);
}

// The level is used directly as an index: four entries accept 0 to 3. The negative test must come
// before the cast, which would turn -1 into a huge index. An entry without an image name, or with
// the name "0", leaves the present picture standing.
void UpgradeEvolutionView::SetImage(int level) {
    const auto& levels = currentUpgradable.upgradeLevelInfos;
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        engine::Log::Error("Evolution: \"{}\" has no level {} to picture", currentUpgradableCompleted.key,
                           level);
        return;
    }
    const Models::Text& name = levels[static_cast<std::size_t>(level)].upgradableImageName;
    if (!name || name->empty() || *name == "0") return;
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    auto* loader = AtlasSpriteLoader::GetInstance();
    if (!itemImage || !restaurants || !restaurants->CurrentRestaurantData() || !loader) return;
    // The callback holds its own reference instead of this view, and tests it again because the
    // image may be gone by the time the sprite arrives.
    engine::Ref<engine::Image> image = itemImage;
    loader->GetSprite(restaurants->CurrentRestaurantData()->restaurantStationsSpritesAddress.value_or(""),
                      *name, [image](const std::shared_ptr<const engine::Sprite>& sprite) {
                          if (!image) return;
                          image->SetSprite(sprite);
                          image->preserveAspect = true;
                      });
}

}  // namespace Brisolo::UI
