/*
 * Plays through the currency-offer popup as a player would: open it, press buy or close, and let
 * simulated time pass. A request carries a currency, an amount, a price and a callback, and the
 * tests check the wallet, the store's transactions and what that callback hears. The callback gets
 * true after a grant and false when the offer ends without one. The store's answers can be
 * scripted, which brings cancelled, failed and late purchases within reach.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/hub/offers/CurrencyOfferViewController.h"
#include "game/localization/LocalizationComponent.h"
#include "game/services/clients/local/LocalStoreDialog.h"
#include "tests/game/hub/OfferTestWorld.h"

namespace Brisolo::offers_test {
namespace {

using Services::LocalStoreAnswer;
using UI::Currency;

class CurrencyOfferTest : public OfferWorld {
protected:
    CurrencyOfferTest() {
        popup = PlaceView<UI::CurrencyOfferViewController>("ui/CurrencyOfferPopup");
        view = popup->gameObject().GetComponent<UI::CurrencyOfferView>();
        // Gives energy a known start, so a later balance of 0 proves that none was granted.
        Player().playerData->energyAmount = 0;
    }

    // Opens the popup the way the level screens do, recording what the callback hears.
    void Open(Currency currency, const std::string& amount, const std::string& price = "1") {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Managers::PlayerEconomyManager::OpenCurrencyOfferViewController(
            {currency, amount, price, [this](bool granted) { heard.push_back(granted); }}));
        harness.RunFor(0.5);
        ASSERT_TRUE(popup->IsViewOpenned());
    }

    int Balance(Currency currency) {
        switch (currency) {
            case Currency::SC:
                return Wallet().ScAmount();
            case Currency::HC:
                return Wallet().HcAmount();
            case Currency::Energy:
                return Wallet().EnergyAmount();
        }
        // Reached just for a value outside the enum; -1 makes such a mistake stand out in a
        // comparison.
        return -1;
    }

    // Compares the localization key instead of the displayed text, so the tests do not depend on
    // the language or on translations.
    std::string TitleKey() const {
        return view->titleText->gameObject().GetComponent<LocalizationSystem::LocalizationComponent>()->Key();
    }

    UI::CurrencyOfferViewController* popup = nullptr;
    UI::CurrencyOfferView* view = nullptr;
    std::vector<bool> heard;
};

TEST_F(CurrencyOfferTest, ThePackGrantsTheFilledCurrencyOnceAndTellsTheFeatureTrue) {
    struct Case {
        Currency currency;
        const char* titleKey;
    };
    const Case cases[] = {{Currency::SC, "NotEnoughTitleSCLocaleKey"},
                          {Currency::HC, "NotEnoughTitleHCLocaleKey"},
                          {Currency::Energy, "NotEnoughTitleMixLocaleKey"}};
    // The same popup serves the three passes, so anything left over from one currency would show
    // in the next. The balances and the log count are taken afresh each time because they keep
    // growing.
    for (const Case& c : cases) {
        SCOPED_TRACE(UI::CurrencyOfferView::CurrencyName(c.currency));
        heard.clear();
        const int transactionLines = lines.Count(engine::LogLevel::Info, "Local store: transaction local-");
        std::vector<int> before = {Balance(Currency::SC), Balance(Currency::HC), Balance(Currency::Energy)};
        Open(c.currency, "3", "4,99");
        EXPECT_EQ(TitleKey(), c.titleKey);
        EXPECT_EQ(view->priceText->text(), "R$ 4,99");
        EXPECT_EQ(view->scPack->activeSelf(), c.currency == Currency::SC);
        EXPECT_EQ(view->hcPack->activeSelf(), c.currency == Currency::HC);
        EXPECT_EQ(view->energyPack->activeSelf(), c.currency == Currency::Energy);

        view->purchaseButton->Click();
        view->purchaseButton->Click();  // a second press while the store answers buys nothing more
        harness.RunFor(2);
        std::vector<int> expected = before;
        // Uses the enum value as an index, so the vectors must list SC, HC and Energy in the
        // enum's order. A pack of 3 HC raises the second number by 3 and must leave the other two
        // alone.
        expected[static_cast<int>(c.currency)] += 3;
        EXPECT_EQ((std::vector<int>{Balance(Currency::SC), Balance(Currency::HC), Balance(Currency::Energy)}),
                  expected);
        // One entry, although the popup has closed as well: closing after a grant must not add a
        // false.
        EXPECT_EQ(heard, std::vector<bool>{true});
        EXPECT_FALSE(popup->IsViewOpenned());
        EXPECT_EQ(store->OpenTransactionCount(), 0u);
        // One transaction, started and confirmed.
        EXPECT_EQ(lines.Count(engine::LogLevel::Info, "Local store: transaction local-"),
                  transactionLines + 2);
    }
}

TEST_F(CurrencyOfferTest, ClosingWithoutAGrantTellsTheFeatureFalseOnceAndGrantsNothing) {
    Open(Currency::Energy, "5");
    view->closeButton->Click();
    harness.RunFor(1.5);
    EXPECT_FALSE(popup->IsViewOpenned());
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(Wallet().EnergyAmount(), 0);

    // The callback served that opening only: one opened without a callback tells nobody.
    ViewManager::GetInstance()->PopViewController<UI::CurrencyOfferViewController>();
    harness.RunFor(0.5);
    view->closeButton->Click();
    harness.RunFor(1.5);
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(CurrencyOfferTest, ACancelledOrFailedPurchaseLeavesThePopupOpenAndGrantsNothing) {
    // One answer for each press in the loop below: the first is cancelled, the second fails.
    script->answers = {LocalStoreAnswer::Cancel, LocalStoreAnswer::Fail};
    Open(Currency::HC, "10");
    const int gems = Wallet().HcAmount();
    for (int attempt = 0; attempt < 2; ++attempt) {
        view->purchaseButton->Click();
        harness.RunFor(1);
        EXPECT_TRUE(popup->IsViewOpenned());
    }
    EXPECT_EQ(Wallet().HcAmount(), gems);
    // Neither outcome is final for the feature, since the player may try again. It hears false
    // once, when the popup is closed.
    EXPECT_TRUE(heard.empty());
    view->closeButton->Click();
    harness.RunFor(1.5);
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(CurrencyOfferTest, AnAmountThatIsNotAPositiveWholeNumberIsLoggedAndBuysNothing) {
    Open(Currency::SC, "25");  // a good fill first: a bad one must not fall back on its amount
    const int coins = Wallet().ScAmount();
    // "12x" and " 7" are here because a lenient parser such as std::stoi would take them as 12 and
    // 7. The last one does not fit in 32 bits.
    for (const char* amount : {"abc", "", "-5", "0", "12x", " 7", "99999999999"}) {
        SCOPED_TRACE(amount);
        const int errors = lines.Count(engine::LogLevel::Error, "is not a positive whole number");
        view->UpdateFields(Currency::SC, amount, "1");
        // The error comes from filling the popup, before the button is pressed, and it comes once
        // per bad amount.
        EXPECT_EQ(lines.Count(engine::LogLevel::Error, "is not a positive whole number"), errors + 1);
        view->purchaseButton->Click();
        harness.RunFor(1);
        EXPECT_EQ(Wallet().ScAmount(), coins);
        EXPECT_TRUE(popup->IsViewOpenned());
    }
    EXPECT_EQ(store->OpenTransactionCount(), 0u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(CurrencyOfferTest, APurchaseAnsweredAfterThePopupClosedIsStillCreditedButStartsNothing) {
    // This answer leaves the purchase waiting until a button in the store's dialog is pressed,
    // which gives the test time to close the popup first.
    script->answers = {LocalStoreAnswer::Dialog};
    Open(Currency::SC, "40");
    const int coins = Wallet().ScAmount();
    view->purchaseButton->Click();
    harness.Step();
    // Has to stop the test, since the dialog is used further down.
    ASSERT_NE(store->Dialog(), nullptr);
    view->closeButton->Click();
    harness.RunFor(1.5);
    EXPECT_EQ(heard, std::vector<bool>{false});

    store->Dialog()->confirmButton->Click();  // paid for: the coins arrive all the same
    harness.Step();
    // The 40 coins are credited although the popup is closed. The callback has already heard false
    // and is not called a second time.
    EXPECT_EQ(Wallet().ScAmount(), coins + 40);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(popup->IsViewOpenned());
}

TEST_F(CurrencyOfferTest, ARequestWhileThePopupIsOpenReplacesTheOneShownWhichHearsFalse) {
    Open(Currency::SC, "3");
    std::vector<bool> second;
    ASSERT_TRUE(Managers::PlayerEconomyManager::OpenCurrencyOfferViewController(
        {Currency::HC, "5", "2", [&](bool granted) { second.push_back(granted); }}));
    // Checked before a frame has run: the replaced request gets its answer during the opening call
    // itself.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(TitleKey(), "NotEnoughTitleHCLocaleKey");
    const int gems = Wallet().HcAmount();
    view->purchaseButton->Click();
    harness.RunFor(2);
    // Grants the 5 of the second request, not the 3 of the one it replaced.
    EXPECT_EQ(Wallet().HcAmount(), gems + 5);
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(CurrencyOfferTest, WithoutThePopupTheOpenRequestIsRefusedAndLogged) {
    Engine().Destroy(&popup->gameObject());
    // Lets the removal take effect. From here on `popup` and `view` point to destroyed objects.
    harness.Step();
    EXPECT_FALSE(
        Managers::PlayerEconomyManager::OpenCurrencyOfferViewController({Currency::SC, "1", "1", {}}));
    EXPECT_EQ(lines.Count(engine::LogLevel::Error, "there is no currency-offer popup"), 1);
}

}  // namespace
}  // namespace Brisolo::offers_test
