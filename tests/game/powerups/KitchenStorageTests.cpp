/*
 * Checks how the kitchen spreads one ingredient total over its storage slots, how the capacity
 * follows from the unlocked slots, and how buying a slot changes both. The total, the unlocked
 * count and the limit live in the player's storage record; tests set them before opening the
 * kitchen and read them back from the slots, the board header and the material bar. A purchase
 * goes from a slot's add button to the confirmation popup and from there to the gems, the storage
 * record and the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/powerups/storage/PurchaseConfirmationPopUpView.h"
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpViewController.h"
#include "game/meta/powerups/storage/StorageBoardView.h"
#include "game/meta/powerups/storage/StorageSlot.h"
#include "game/meta/powerups/storage/StorageView.h"
#include "tests/game/powerups/KitchenWorld.h"

namespace Brisolo::powerups_test {
namespace {

class KitchenStorageTest : public KitchenWorld {
protected:
    std::string Header() { return View().storageBoard->ingredientAmount->text(); }
    std::string Bar() { return View().materialAmountText->text(); }
    UI::StorageSlot& Slot(int index) {
        return *View().storageView->storageSlots.at(static_cast<std::size_t>(index));
    }
    bool AddButtonShown(int index) { return Slot(index).addSlotButton->gameObject().activeSelf(); }
    UI::PurchaseConfirmationPopUpViewController& Confirmation() {
        return *ViewManager::GetInstance()->GetViewController<UI::PurchaseConfirmationPopUpViewController>();
    }
    UI::PurchaseConfirmationPopUpView& ConfirmationView() {
        // The popup's view sits on the same object as its controller, so it is found from there.
        return *Confirmation().gameObject().GetComponent<UI::PurchaseConfirmationPopUpView>();
    }
};

TEST_F(KitchenStorageTest, ANewProfileShowsOneEmptyUnlockedSlotAndTheNextOneForSale) {
    OpenKitchen();
    EXPECT_EQ(Header(), "0/6");
    EXPECT_EQ(Bar(), "0/6");
    EXPECT_EQ(Slot(0).data.currentState, SecretIngredientSlotData::slotState::Unlocked);
    EXPECT_TRUE(Slot(0).amountHolder->activeSelf());
    EXPECT_EQ(Slot(0).amountText->text(), "0");
    EXPECT_FALSE(AddButtonShown(0));
    EXPECT_TRUE(AddButtonShown(1));
    EXPECT_EQ(Slot(1).data.currentState, SecretIngredientSlotData::slotState::AvailableToUnlock);
    // The offer stands on the first slot still locked; the slot after it has no button until that
    // one is bought.
    EXPECT_FALSE(AddButtonShown(2));
}

TEST_F(KitchenStorageTest, TheTotalFillsTheSlotsFromTheLeftAndTheHeaderReadsItAgainstTheCapacity) {
    struct Case {
        int total;
        int unlocked;
        const char* header;
        std::vector<int> amounts;
        std::vector<bool> full;
    };
    // The capacity is 6 for an unlocked slot, so 3 unlocked give 18, and 14 spreads as 6, 6, 2, 0.
    // The second case holds more than its capacity: 20 over 6 is neither cut off nor kept in the
    // unlocked slot, but runs on into the locked ones as 6, 6, 6, 2.
    const std::vector<Case> cases{{14, 3, "14/18", {6, 6, 2, 0}, {true, true, false, false}},
                                  {20, 1, "20/6", {6, 6, 6, 2}, {true, true, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        Storage().materialQtt = c.total;
        Storage().currentUnlockedSlotsAmount = c.unlocked;
        // A new kitchen is placed for each case so that no slot data carries over. The kitchen
        // pointer has to be replaced too, because View and Slot read through it, and one step
        // passes before opening, as in the fixture's constructor.
        harness.Engine().DestroyImmediate(&kitchen->gameObject());
        kitchen = Place("ui/powerups/KitchenOfSkills")->GetComponent<UI::KitchenOfSkillsViewController>();
        harness.Step();
        OpenKitchen();
        EXPECT_EQ(Header(), c.header);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Slot(i).data.ingredientAmount, c.amounts[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(Slot(i).data.isFull, c.full[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_EQ(Slot(0).amountText->text(), "6");
        EXPECT_TRUE(Slot(0).fullState->activeSelf());
        CloseKitchen();
    }
}

TEST_F(KitchenStorageTest, ALaterRunTakesTheCapacityFromTheUnlockedSlotsWhateverWasSaved) {
    Storage().currentUnlockedSlotsAmount = 2;
    // The saved 30 disagrees with two unlocked slots. Opening works the limit out again as 2 x 6 =
    // 12 and writes it back to the record.
    Storage().currentMaterialLimit = 30;
    Storage().materialQtt = 5;
    OpenKitchen();
    EXPECT_EQ(Storage().currentMaterialLimit, 12);
    EXPECT_EQ(Header(), "5/12");
    EXPECT_EQ(Bar(), "5/12");
}

TEST_F(KitchenStorageTest, TheSlotOfferReadsItsPriceInTheSecretIngredientText) {
    OpenKitchen();
    Slot(1).addSlotButton->Click();
    harness.RunFor(0.5);
    ASSERT_TRUE(Confirmation().IsViewOpenned());
    // The text is compared in its raw form, with the inline icon tag still in front of the price.
    EXPECT_EQ(ConfirmationView().descriptionText->text->text(),
              "Would you like to unlock a new Secret Ingredient for <sprite index=0> 25?");
}

TEST_F(KitchenStorageTest, BuyingASlotRaisesTheCapacityMovesTheOfferOnAndRefreshesTheHeader) {
    // The second slot costs 25, so 30 gems leave 5.
    Player().playerData->hcAmount = 30;
    Storage().materialQtt = 4;
    OpenKitchen();
    Slot(1).addSlotButton->Click();
    harness.RunFor(0.5);
    ConfirmationView().confirmationButton->Click();
    harness.RunFor(1);
    EXPECT_EQ(Player().playerData->hcAmount, 5);
    EXPECT_EQ(Storage().currentUnlockedSlotsAmount, 2);
    EXPECT_EQ(Storage().currentMaterialLimit, 12);
    EXPECT_FALSE(AddButtonShown(1));
    EXPECT_TRUE(AddButtonShown(2));
    // The purchase raises the capacity from 6 to 12 and leaves the stock of 4 as it was; bar and
    // header are separate labels, and both have to follow while the kitchen stays open.
    EXPECT_EQ(Bar(), "4/12");
    EXPECT_EQ(Header(), "4/12");
    EXPECT_FALSE(Confirmation().IsViewOpenned());
    auto saved = harness.ReadSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->powerUpPlayerData->currentUnlockedSlotsAmount, 2);
    EXPECT_EQ(saved->powerUpPlayerData->currentMaterialLimit, 12);
    EXPECT_EQ(saved->playerData->hcAmount, 5);
}

TEST_F(KitchenStorageTest, BuyingASlotWithTooFewGemsOpensTheShopAndChangesNothing) {
    // One gem short of the price of 25.
    Player().playerData->hcAmount = 24;
    OpenKitchen();
    Slot(1).addSlotButton->Click();
    harness.RunFor(0.5);
    ConfirmationView().confirmationButton->Click();
    harness.RunFor(0.5);
    EXPECT_TRUE(ShopOpen());
    // The confirmation stays open when the shop appears, so the offer is not lost.
    EXPECT_TRUE(Confirmation().IsViewOpenned());
    EXPECT_EQ(Player().playerData->hcAmount, 24);
    EXPECT_EQ(Storage().currentUnlockedSlotsAmount, 1);
    EXPECT_EQ(Header(), "0/6");
}

TEST_F(KitchenStorageTest, TheSavedSlotListHoldsEachSlotOnceHoweverOftenTheTotalIsSpread) {
    OpenKitchen();
    // Three extra refreshes and a second opening would make the list outgrow the slots if entries
    // were added again instead of reused.
    for (int i = 0; i < 3; ++i) View().UpdateIngredientAmountText();
    CloseKitchen();
    OpenKitchen();
    ASSERT_TRUE(Storage().secretIngredientSlotDatas);
    EXPECT_EQ(Storage().secretIngredientSlotDatas->size(), View().storageView->storageSlots.size());
}

TEST_F(KitchenStorageTest, TheAuthoredSlotsStayWithinTheMaterialLimitList) {
    OpenKitchen();
    ASSERT_TRUE(PowerUps().materialsConfig);
    // A material limit asked for past the end of the list falls back to the first entry, so an
    // extra slot in the layout would show a wrong limit and cost without failing.
    EXPECT_LE(View().storageView->storageSlots.size(), PowerUps().materialsConfig->configs.size());
    EXPECT_EQ(View().materialUpgrades.size(), View().storageView->storageSlots.size());
    for (std::size_t i = 0; i < View().materialUpgrades.size(); ++i)
        EXPECT_EQ(View().materialUpgrades[i].Get(), View().storageView->storageSlots[i].Get());
}

}  // namespace
}  // namespace Brisolo::powerups_test
