/*
 * Drives the offer popups through a headless engine and checks two pure rules without one: the
 * bundle lookup and the offer text clean-up. A screen test places a popup from its layout, takes
 * the controller from the placed root and the view from the same object, then presses buttons and
 * compares the wallet with a snapshot taken before. Game time moves only while the harness runs,
 * so each press is followed by a run before its result is read. The bought tests reuse one
 * snapshot across several presses, so a second grant would show as a doubled difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/BundleOfferData.h"
#include "game/hub/offers/GemsFestivalView.h"
#include "game/hub/offers/GemsFestivalViewController.h"
#include "game/hub/offers/LimitedTimeOfferView.h"
#include "game/hub/offers/LimitedTimeOfferViewController.h"
#include "game/hub/offers/SpecialOffer2View.h"
#include "game/hub/offers/SpecialOffer2ViewController.h"
#include "game/hub/offers/SpecialOfferView.h"
#include "game/hub/offers/SpecialOfferViewController.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/StorePurchases.h"
#include "tests/game/hub/OfferTestWorld.h"

namespace Brisolo::offers_test {
namespace {

using UI::BundleOfferData;
using UI::BundleOfferInfo;

// The defaulted equality compares the three amounts together, so one EXPECT_EQ also catches a
// change in a currency that the test did not mean to touch.
struct Wallet3 {
    int coins, gems, energy;
    bool operator==(const Wallet3&) const = default;
};

class OfferScreensTest : public OfferWorld {
protected:
    // The base constructor has already placed the player prefab, so the profile can be written
    // here, before a test takes its first snapshot.
    OfferScreensTest() { Player().playerData->energyAmount = 0; }

    // The order is soft coins, hard gems, energy. Plus and the amounts in a bundle or offer follow
    // the same order.
    Wallet3 Balances() { return {Wallet().ScAmount(), Wallet().HcAmount(), Wallet().EnergyAmount()}; }
    // The base is taken by value, so a test's snapshot stays as it was and can serve again after a
    // later press.
    Wallet3 Plus(Wallet3 base, int coins, int gems, int energy) {
        return {base.coins + coins, base.gems + gems, base.energy + energy};
    }
    // In spite of its name, PopViewController opens the screen here. The half second lets the
    // opening end before a test presses a button.
    template <class T>
    void OpenAndSettle() {
        ViewManager::GetInstance()->PopViewController<T>();
        harness.RunFor(0.5);
    }
};

// The second and third bundles share restaurant, season and level, and index 1 is expected for
// them, so the first match wins. No match gives -1.
TEST(BundleOfferDataTest, ContainsFindsTheFirstBundleOfThatRestaurantSeasonAndLevel) {
    BundleOfferData data;
    // After the two names come season and level, both counted from one, then the product id the
    // store records, then coins, gems and energy.
    data.bundles = {BundleOfferInfo{"CoffeeShop", "a", 1, 5, "a", 1, 1, 1},
                    BundleOfferInfo{"CoffeeShop", "b", 1, 10, "b", 1, 1, 1},
                    BundleOfferInfo{"CoffeeShop", "c", 1, 10, "c", 1, 1, 1},
                    BundleOfferInfo{"BurgerShop", "d", 2, 5, "d", 1, 1, 1}};
    struct Case {
        const char* restaurant;
        int season, level, index;
    };
    // All three keys must match: BurgerShop has a bundle at level 5, but in season 2, so asking
    // for season 1 gives -1. Season 0 and level 4 check that the lookup itself does not shift
    // numbers counted from zero.
    const Case cases[] = {{"CoffeeShop", 1, 5, 0},  {"CoffeeShop", 1, 10, 1}, {"BurgerShop", 2, 5, 3},
                          {"CoffeeShop", 0, 5, -1}, {"CoffeeShop", 1, 4, -1}, {"BurgerShop", 1, 5, -1},
                          {"Japanese", 1, 5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.restaurant << " " << c.season << " " << c.level);
        EXPECT_EQ(data.Contains(c.restaurant, c.season, c.level), c.index);
    }
}

TEST_F(OfferScreensTest, TheBundleBoardShowsItsFixedTextsAndGrantsTheBundleAtItsIndex) {
    auto* bundle = PlaceView<UI::SpecialOffer2ViewController>("ui/BundleOfferPopup");
    ASSERT_NE(bundle, nullptr);
    ASSERT_GE(bundle->bundles.bundles.size(), 1u);  // the shipped bundles were read
    auto& view = *bundle->gameObject().GetComponent<UI::SpecialOffer2View>();
    EXPECT_EQ(view.softCurrencyAmount->text(), "999");
    EXPECT_EQ(view.hardCurrencyAmount->text(), "999");
    EXPECT_EQ(view.energyCurrencyAmount->text(), "999");
    EXPECT_EQ(view.discountPercentageText->text(), "- 99%");
    const engine::Text* price = view.buyButton->gameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text(), "R$ 99.99");

    const Wallet3 before = Balances();
    // -1 is what Contains returns when nothing matches, so granting at that index must leave the
    // wallet alone and never index the list.
    bundle->currentBundleIndex = -1;
    bundle->GrantBundle();
    EXPECT_EQ(Balances(), before);
    bundle->currentBundleIndex = 0;  // as a new screen holds it
    bundle->GrantBundle();
    // The expected amounts come from the loaded bundle and not from constants, so the check holds
    // when the shipped numbers change.
    const BundleOfferInfo& first = bundle->bundles.bundles[0];
    EXPECT_EQ(Balances(), Plus(before, first.softCoins, first.hardCoins, first.energy));
}

TEST_F(OfferScreensTest, TheBundleOfTheCurrentLevelIsBoughtOnceAndItsScreenRunsItsCloseActionOnce) {
    auto* bundle = PlaceView<UI::SpecialOffer2ViewController>("ui/BundleOfferPopup");
    auto& restaurants = *Engine().CreateObject("Restaurants").AddComponent<Managers::RestaurantManager>();
    ASSERT_TRUE(harness.RunUntil([&] { return restaurants.currentRestaurantData != nullptr; }, 10));
    restaurants.currentRestaurantId = "CoffeeShop";
    restaurants.currentSeason = 0;
    // The manager counts season and level from zero and the bundles count from one. Cursor 0/4
    // therefore stands for season 1, level 5, which is the second bundle below.
    restaurants.currentLevel = 4;
    // The first bundle is a decoy for level 10. Granting index 0 by mistake would add 7, 7, 7
    // instead of 300, 4, 5.
    bundle->bundles.bundles = {BundleOfferInfo{"CoffeeShop", "x", 1, 10, "bundle_x", 7, 7, 7},
                               BundleOfferInfo{"CoffeeShop", "y", 1, 5, "bundle_y", 300, 4, 5}};
    int closeActions = 0;
    // Only this opening passes a close action. The later ones pass none, so a count that stays at
    // 1 shows that the action was dropped after it ran.
    ViewManager::GetInstance()->PopViewController<UI::SpecialOffer2ViewController>(
        std::function<void()>([&] { ++closeActions; }));
    harness.RunFor(0.5);
    const Wallet3 before = Balances();
    auto& view = *bundle->gameObject().GetComponent<UI::SpecialOffer2View>();
    view.buyButton->Click();
    harness.RunFor(2);
    EXPECT_EQ(bundle->currentBundleIndex, 1);
    EXPECT_EQ(Balances(), Plus(before, 300, 4, 5));
    EXPECT_TRUE(Managers::StorePurchases::Owns("bundle_y"));
    EXPECT_FALSE(bundle->IsViewOpenned());
    EXPECT_EQ(closeActions, 1);

    OpenAndSettle<UI::SpecialOffer2ViewController>();  // owned: a second buy asks the store nothing
    view.buyButton->Click();
    harness.RunFor(2);
    // Still measured from the first snapshot: a second grant would make the difference 600, 8, 10.
    EXPECT_EQ(Balances(), Plus(before, 300, 4, 5));
    EXPECT_TRUE(bundle->IsViewOpenned());
    view.closeButton->Click();
    harness.RunFor(1.5);
    EXPECT_EQ(closeActions, 1);

    restaurants.currentLevel = 7;  // a level without a bundle
    OpenAndSettle<UI::SpecialOffer2ViewController>();
    view.buyButton->Click();
    harness.RunFor(2);
    // The index found earlier was 1. It must fall back to -1 here, or the press would offer the
    // bundle of another level.
    EXPECT_EQ(bundle->currentBundleIndex, -1);
    EXPECT_EQ(lines.Count(engine::LogLevel::Warning, "no bundle is offered at this restaurant level"), 1);
}

TEST_F(OfferScreensTest, TheSpecialOfferShowsItsPackAndSellsItOnce) {
    auto* offer = PlaceView<UI::SpecialOfferViewController>("ui/SpecialOfferPopup");
    ASSERT_TRUE(offer->offerLoaded);
    // The pack is replaced before the screen opens, so the texts below come from these values. The
    // discount holds a backslash and an n as two characters, which the view turns into a real line
    // break.
    offer->offer = {"special_test", 2500, 60, 5, "19,90", "-60%\\nOFF"};
    auto& view = *offer->gameObject().GetComponent<UI::SpecialOfferView>();
    OpenAndSettle<UI::SpecialOfferViewController>();
    EXPECT_EQ(view.softCurrencyText->text(), "<color=yellow>+2500</color>");
    EXPECT_EQ(view.hardCurrencyText->text(), "<color=purple>+60</color>");
    EXPECT_EQ(view.percentageDiscountText->text(), "-60%\nOFF");
    EXPECT_EQ(view.priceText->text(), "R$ 19,90");

    const Wallet3 before = Balances();
    view.purchaseButton->Click();
    harness.RunFor(2);
    EXPECT_EQ(Balances(), Plus(before, 2500, 60, 5));
    EXPECT_FALSE(offer->IsViewOpenned());

    OpenAndSettle<UI::SpecialOfferViewController>();
    EXPECT_FALSE(view.purchaseButton->interactable);
    // Calling Buy directly goes past the disabled button, so this checks that the controller
    // itself refuses a pack already owned.
    offer->Buy();
    harness.RunFor(2);
    EXPECT_EQ(Balances(), Plus(before, 2500, 60, 5));
}

TEST(SpecialOfferTextTest, AdjustmentsBreakLinesAndBlankTheWhiteCircle) {
    struct Case {
        const char* in;
        const char* adjusted;
        const char* withoutSymbols;
    };
    // TextAdjustments does both jobs, while RemoveUnicodeSymbols leaves a written \n as it is.
    // Each circle becomes one space, so a circle at the end leaves a trailing space.
    const Case cases[] = {{"a\\nb", "a\nb", "a\\nb"},
                          {"x\u26AAy\u26AA", "x y ", "x y "},
                          {"\\n\\n\u26AA", "\n\n ", "\\n\\n "},
                          {"plain", "plain", "plain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(UI::SpecialOfferView::TextAdjustments(c.in), c.adjusted);
        EXPECT_EQ(UI::SpecialOfferView::RemoveUnicodeSymbols(c.in), c.withoutSymbols);
    }
}

TEST_F(OfferScreensTest, TheUnopenedPopupsShowTheirFixedTextsAndOpenOnlyWithTheirControllers) {
    auto* limited = PlaceView<UI::LimitedTimeOfferViewController>("ui/LimitedTimeOfferPopup");
    auto* festival = PlaceView<UI::GemsFestivalViewController>("ui/GemsFestivalPopup");
    auto& limitedView = *limited->gameObject().GetComponent<UI::LimitedTimeOfferView>();
    auto& festivalView = *festival->gameObject().GetComponent<UI::GemsFestivalView>();
    EXPECT_EQ(limitedView.discountPercentageText->text(), "99%");
    EXPECT_EQ(limitedView.priceText->text(), "R$ 79,99");
    EXPECT_EQ(festivalView.dateRangeText->text(), "[Teste] De 2 Ago à 4 Ago");

    // The view is asked to open, yet the controller is what reports the open state: the view hands
    // the request on to it.
    festivalView.OpenView();
    harness.RunFor(0.5);
    ASSERT_TRUE(festival->IsViewOpenned());
    festivalView.confirmButton->Click();
    harness.RunFor(1.5);
    EXPECT_FALSE(festival->IsViewOpenned());

    Engine().Destroy(limited);  // the controller only: its view, on the same object, stays
    // This gives the destruction a frame to finish before the view looks for its controller.
    harness.Step();
    limitedView.OpenView();
    // Without a controller the view must log the error and return, not follow a null pointer.
    EXPECT_EQ(lines.Count(engine::LogLevel::Error,
                          "Missing ViewController! Target ViewController object may be deactivated"),
              1);
}

}  // namespace
}  // namespace Brisolo::offers_test
