/*
 * Fills one row of the prize list from a saved prize. Texts and the collected mark are set at
 * once, while the picture arrives later by one of two ways: a restaurant shows a model loaded by
 * `GachaViewController` under `restaurantPosition`, and other prizes show an atlas sprite in
 * `itemImage`. A row can be filled again with another kind of prize, so each way also switches off
 * what the other one shows.
 */
#include "game/meta/prizes/screens/AvailablePrizeItem.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationExtension.h"
#include "game/meta/prizes/GachaViewController.h"
#include "game/meta/prizes/screens/PrizeDisplay.h"
#include "game/meta/prizes/screens/ScreenButtons.h"

using Brisolo::LocalizationSystem::LocalizationExtension;
using Brisolo::Managers::GachaPrizeType;
namespace Display = Brisolo::UI::PrizeDisplay;
namespace Screens = Brisolo::UI::PrizeScreens;

ENGINE_REGISTER_COMPONENT(AvailablePrizeItem) {}

void AvailablePrizeItem::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("itemImage", itemImage);
    visitor.Field("itemTitleText", itemTitleText);
    visitor.Field("primaryAmountText", primaryAmountText);
    visitor.Field("mixedAmountText", mixedAmountText);
    visitor.Field("unlockedText", unlockedText);
    visitor.Field("collectedComponents", collectedComponents);
    visitor.Field("restaurantPosition", restaurantPosition);
    visitor.Field("restaurantUnlockLocaleKey", restaurantUnlockLocaleKey);
    visitor.Field("upgradableMaxLocaleKey", upgradableMaxLocaleKey);
}

void AvailablePrizeItem::Awake() {
    engine::BindFieldsByName(*this);
}

namespace {

void ShowLabel(const engine::Ref<engine::Text>& label, bool show) {
    if (label) label->gameObject().SetActive(show);
}

}  // namespace

void AvailablePrizeItem::Init(const Brisolo::Managers::GachaPrizeSavedInfo* gachaInfo) {
    if (!gachaInfo) return;
    const Brisolo::Managers::GachaPrizeSavedInfo& prize = *gachaInfo;
    // A model from an earlier fill must not show through while the new picture is loading.
    Screens::HideChildren(restaurantPosition);
    if (itemTitleText) LocalizationExtension::SetLocalizedText(itemTitleText.Get(), prize.prizeTitle);
    Screens::SetActive(collectedComponents, prize.collected);

    // A nonzero second amount selects the mixed label, and the primary label is then hidden.
    const bool mixed = prize.secondaryAmount != 0;
    if (mixed && mixedAmountText) mixedAmountText->SetText(Display::AmountText(prize));
    if (!mixed && primaryAmountText) primaryAmountText->SetText(Display::AmountText(prize));
    ShowLabel(mixedAmountText, mixed);
    const bool unlock = Display::ShowsUnlockText(prize.type);
    // A restaurant with no second amount has `mixed` false and `unlock` true, so both amount
    // labels are hidden and only the unlock text shows.
    ShowLabel(primaryAmountText, !mixed && !unlock);
    Screens::SetActive(unlockedText, unlock);
    if (unlock && unlockedText)
        if (auto* label = unlockedText->GetComponentInChildren<engine::Text>(true))
            LocalizationExtension::SetLocalizedText(label, prize.type == GachaPrizeType::Restaurant
                                                               ? restaurantUnlockLocaleKey
                                                               : upgradableMaxLocaleKey);

    if (prize.type == GachaPrizeType::Restaurant) {
        Screens::SetActive(restaurantPosition, true);
        if (itemImage) itemImage->gameObject().SetActive(false);
        // The routine is started on the controller because it reads the controller's model label.
        // Without a controller the row keeps its texts but gets no model.
        if (const auto* views = Brisolo::ViewManager::GetInstance())
            if (auto* controller = views->GetViewController<Brisolo::UI::GachaViewController>())
                controller->StartRoutine(controller->LoadRestaurantObject(
                    prize.restaurantId, restaurantPosition.Get(), prize.prizeTitle, {}));
        // Leaving here keeps the sprite path below from turning the picture back on over the
        // model.
        return;
    }
    auto* loader = Brisolo::AtlasSpriteLoader::GetInstance();
    if (!loader) return;
    // The sprite may arrive after the row is gone, so the callback holds a reference it can test
    // instead of a bare `this`.
    engine::Ref<AvailablePrizeItem> self(this);
    loader->GetSprite(prize.atlasPath, prize.spriteName,
                      [self](const std::shared_ptr<const engine::Sprite>& sprite) {
                          if (!self || !self->itemImage) return;
                          Screens::ShowSprite(*self->itemImage, sprite);
                          // The picture and the model holder swap only once the sprite is there;
                          // until then the row keeps its earlier picture state.
                          self->itemImage->gameObject().SetActive(true);
                          Screens::SetActive(self->restaurantPosition, false);
                      });
}
