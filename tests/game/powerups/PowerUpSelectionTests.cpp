/*
 * Checks the popup in which a player picks a power-up for a pre-level slot: which cards it lists,
 * buying, using, reopening and the info bubble. The popup is opened from a slot of a newly placed
 * row and given half a second to finish, so counts, equipped skills and gems have to be set before
 * that. A buy acts at once on the card, while a use first closes the popup and then equips the
 * power-up in the row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/selection/PowerUpSelectionView.h"
#include "game/meta/powerups/selection/PowerUpSelectionViewController.h"
#include "tests/game/powerups/PreGameSlotsWorld.h"

namespace Brisolo::powerups_test {
namespace {

using Managers::equipedSkill;
using UI::PowerUpSelectionBox;
using UI::PowerUpUISlotState;

class PowerUpSelectionTest : public PreGameSlotsWorld {
protected:
    PowerUpSelectionTest() {
        popup =
            Place("ui/powerups/PowerUpSelectionPopup")->GetComponent<UI::PowerUpSelectionViewController>();
        Player().playerData->playerStars = 3;
        harness.Step();
    }

    // Opens the popup from a slot of a new row and lets it finish opening.
    UI::PowerUpPreGameSlotRow& OpenFromSlot(int slotIndex) {
        UI::PowerUpPreGameSlotRow& row = PlaceRow();
        row.GetSlot(slotIndex)->OpenPowerUpSelectionPopup();
        harness.RunFor(0.5);
        return row;
    }
    // Cards are keyed by icon name. A power-up without a card makes at throw, which fails the
    // test.
    PowerUpSelectionBox& Card(const std::string& key) { return *popup->powerUpSelectionBoxes.at(key); }
    std::vector<std::string> CardKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, card] : popup->powerUpSelectionBoxes) keys.push_back(key);
        return keys;
    }

    UI::PowerUpSelectionViewController* popup = nullptr;
};

TEST_F(PowerUpSelectionTest, ListsTheUnlockedPowerUpsNotChosenYetWithTheirCounts) {
    // Patience is prize_3 in the catalogue. Being equipped before the popup opens, it counts as
    // already selected and gets no card.
    Player().EquipSkill(equipedSkill::Patience);
    SetAmount("prize_2", 0);
    OpenFromSlot(0);
    ASSERT_TRUE(popup->IsViewOpenned());
    EXPECT_EQ(popup->selectedPowerUps, std::vector<std::string>{"prize_3"});
    EXPECT_EQ(CardKeys(), (std::vector<std::string>{"prize_1", "prize_2"}));
    EXPECT_EQ(Card("prize_1").powerUpAmountText->text(), "1/10");
    EXPECT_FALSE(Card("prize_1").priceBallon->activeSelf());
    EXPECT_TRUE(Card("prize_1").useButton->gameObject().activeSelf());
    // With none owned, the card swaps its use button for the price; prize_1, with one owned, shows
    // the reverse.
    EXPECT_TRUE(Card("prize_2").priceBallon->activeSelf());
    EXPECT_EQ(Card("prize_2").priceBallonText->text(), "8");
    EXPECT_FALSE(Card("prize_2").useButton->gameObject().activeSelf());
    EXPECT_FALSE(popup->view->noPowerUpsAvailableText->activeSelf());
}

TEST_F(PowerUpSelectionTest, BuyingOneCountsItAndSavesOrOpensTheGemOfferWhenShort) {
    SetAmount("prize_2", 0);
    // Enough for one purchase but not for two: 10 - 8 leaves 2.
    Player().playerData->hcAmount = 10;
    UI::PowerUpPreGameSlotRow& row = OpenFromSlot(2);
    ASSERT_EQ(row.GetSlot(2)->currentState, PowerUpUISlotState::Unavailable);

    Card("prize_2").buyButton->Click();  // 8 gems
    EXPECT_EQ(Player().playerData->hcAmount, 2);
    EXPECT_EQ(Card("prize_2").powerUpAmountText->text(), "1/10");
    EXPECT_TRUE(Card("prize_2").useButton->gameObject().activeSelf());
    EXPECT_FALSE(Card("prize_2").priceBallon->activeSelf());
    EXPECT_EQ(row.GetSlot(2)->currentState, PowerUpUISlotState::Unavailable);  // until the next filling
    auto saved = harness.ReadSave();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->playerData->hcAmount, 2);

    Card("prize_2").buyButton->Click();
    // The offer names the full price of 8, not the 6 gems that are lacking, and neither the gems
    // nor the count change.
    EXPECT_EQ(GemOfferShown(), 8);
    EXPECT_EQ(Player().playerData->hcAmount, 2);
    EXPECT_EQ(Card("prize_2").powerUpAmountText->text(), "1/10");
}

TEST_F(PowerUpSelectionTest, UsingOneClosesThePopupThenShowsItInItsOwnSlotAndEquipsIt) {
    UI::PowerUpPreGameSlotRow& row = OpenFromSlot(0);
    Card("prize_2").useButton->Click();
    // The list may be absent as well as empty at this point, so both are accepted.
    EXPECT_FALSE(Player().equipedSkills && !Player().equipedSkills->empty());  // still closing
    // Long enough for the popup to close and for the selection that follows to reach the row.
    harness.RunFor(1.5);
    EXPECT_FALSE(popup->IsViewOpenned());
    EXPECT_EQ(*Player().equipedSkills, std::vector<equipedSkill>{equipedSkill::CoinRain});
    // The popup was opened from slot 0, but the power-up goes to the slot that holds prize_2, and
    // slot 0 stays Available.
    EXPECT_EQ(row.GetSlot(2)->currentState, PowerUpUISlotState::Selected);
    EXPECT_EQ(row.GetSlot(0)->currentState, PowerUpUISlotState::Available);
    EXPECT_EQ(row.GetSelectedPowerUps(), std::vector<std::string>{"prize_2"});
}

TEST_F(PowerUpSelectionTest, WithNothingToChooseTheEmptyTextShowsAndReopeningLeavesNoOldCards) {
    OpenFromSlot(0);
    // The first opening has to produce cards, or the check for leftovers below would prove
    // nothing.
    ASSERT_EQ(CardKeys().size(), 3u);
    ViewManager::GetInstance()->CloseViewController<UI::PowerUpSelectionViewController>(false);
    // At zero stars none of the three power-ups is unlocked, so the second opening has nothing to
    // list.
    Player().playerData->playerStars = 0;
    // The argument is the slot the popup is opened for and arrives in slotIndex.
    ViewManager::GetInstance()->PopViewController<UI::PowerUpSelectionViewController>(std::int32_t{1});
    harness.RunFor(0.5);
    EXPECT_TRUE(CardKeys().empty());
    EXPECT_TRUE(popup->view->noPowerUpsAvailableText->activeSelf());
    EXPECT_EQ(popup->slotIndex, 1);
    std::size_t cards = 0;
    // The map being empty does not prove that the old card objects are gone from the screen, so
    // the parent's active children are counted too, leaving out the template.
    for (const auto& child : popup->view->powerUpSelectionBoxParent->Children())
        if (child->activeSelf() && child.get() != popup->view->powerUpSelectionBoxTemplate.Get()) ++cards;
    EXPECT_EQ(cards, 0u);
}

TEST_F(PowerUpSelectionTest, TheInfoBubbleShowsForItsOpenTimeAndTheShrink) {
    OpenFromSlot(0);
    PowerUpSelectionBox& card = Card("prize_1");
    engine::SceneObject& bubble = *card.infoButton->gameObject().Children().front();
    // The bubble is taken by position as the button's first child; the name check stops the test
    // if the layout puts something else there.
    ASSERT_EQ(bubble.Name(), "InfoBubble");
    ASSERT_FALSE(bubble.activeSelf());
    card.infoButton->Click();
    EXPECT_TRUE(bubble.activeSelf());
    // Stops 0.1 seconds before the open time and the shrink are over; the next 0.2 seconds end 0.1
    // past it. Using the card's own times keeps the test valid when they are retuned.
    harness.RunFor(card.powerupInfoOpenedTime + card.powerupInfoTweenTime - 0.1);
    EXPECT_TRUE(bubble.activeSelf());
    harness.RunFor(0.2);
    EXPECT_FALSE(bubble.activeSelf());
}

}  // namespace
}  // namespace Brisolo::powerups_test
