/*
 * Checks the row of pre-level slots: the rule that picks a slot's state, what filling the row
 * shows, and how selecting, buying and count changes move a slot between states. Stars,
 * requirements, counts and the saved slot list are set before the row is placed, because placing
 * it already fills the slots. Equipped skills are held by the player and not by the row, so a
 * later filling can restore a selection from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "game/meta/powerups/slots/PowerUpSlotRule.h"
#include "tests/game/powerups/PreGameSlotsWorld.h"

namespace Brisolo::powerups_test {
namespace {

using Managers::equipedSkill;
using UI::PowerUpPreGameSlot;
using UI::PowerUpUISlotState;

class PreGameSlotsTest : public PreGameSlotsWorld {
protected:
    // Four stars unlock the whole shipped catalogue, so a test that needs a locked slot raises a
    // requirement itself.
    PreGameSlotsTest() { Player().playerData->playerStars = 4; }

    // GetSlot gives null past the last slot, so the index must be one the row has.
    PowerUpPreGameSlot& Slot(UI::PowerUpPreGameSlotRow& row, int index) { return *row.GetSlot(index); }
    // An unset group counts as not shown, just like an inactive one, so a false result does not
    // prove that the group exists.
    static bool Shown(const engine::Ref<engine::SceneObject>& group) { return group && group->activeSelf(); }
};

TEST_F(PreGameSlotsTest, TheStateRuleWeighsStarsAgainstTheRequirementAndTheCount) {
    struct Case {
        int amount;
        int requirement;
        PowerUpUISlotState state;
    };
    const Case cases[] = {
        {3, 5, PowerUpUISlotState::Locked},      {-1, 4, PowerUpUISlotState::Locked},
        {0, 4, PowerUpUISlotState::Unavailable}, {0, 0, PowerUpUISlotState::Unavailable},
        {1, 4, PowerUpUISlotState::Available},   {7, 1, PowerUpUISlotState::Available},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " owned, requirement " << c.requirement);
        EXPECT_EQ(UI::GetPowerUpSlotState(c.amount, c.requirement), c.state);
    }
}

TEST_F(PreGameSlotsTest, FillingShowsEachSlotsPowerUpWithItsCountRequirementAndPrice) {
    PowerUps().powerupDatas[2].powerUpsUnlockPlayerLevel = 5;  // coin rain, the third slot
    SetAmount("prize_1", 2);
    SetAmount("prize_3", 0);
    UI::PowerUpPreGameSlotRow& row = PlaceRow();

    PowerUpPreGameSlot& speed = Slot(row, 0);
    EXPECT_EQ(speed.currentState, PowerUpUISlotState::Available);
    EXPECT_EQ(speed.amountText->text(), "<b>2</b>");
    EXPECT_EQ(speed.amountText->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Shown(speed.availableComponents));
    EXPECT_FALSE(Shown(speed.backgroundDark));
    EXPECT_EQ(speed.unlockPrice, 10);

    PowerUpPreGameSlot& patience = Slot(row, 1);
    EXPECT_EQ(patience.currentState, PowerUpUISlotState::Unavailable);
    EXPECT_EQ(patience.amountText->text(), "<b>0</b>");
    // The test pins that an empty count is not white, and leaves the exact shade open.
    EXPECT_NE(patience.amountText->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(patience.addButton->gameObject().activeSelf());
    EXPECT_TRUE(Shown(patience.backgroundDark));
    EXPECT_EQ(patience.powerUpData->powerUpIconName, "prize_3");

    PowerUpPreGameSlot& coinRain = Slot(row, 2);
    EXPECT_EQ(coinRain.currentState, PowerUpUISlotState::Locked);
    EXPECT_TRUE(Shown(coinRain.lockedComponents));
    EXPECT_FALSE(Shown(coinRain.availableComponents));
    // The label reads one higher than the stored requirement, so 5 becomes Level 6.
    EXPECT_EQ(coinRain.levelReqText->text->text(), "Level 6");
    EXPECT_EQ(coinRain.skillIcon->color, (engine::Color{0.3f, 0.3f, 0.3f, 1}));
    // The price goes with the slot's position, 10 for the first and 30 for the third, and is
    // filled in even while the slot is locked.
    EXPECT_EQ(coinRain.unlockPrice, 30);
}

TEST_F(PreGameSlotsTest, AnEquippedPowerUpStaysSelectedWhenTheSlotsFillAgainAndIsEquippedOnce) {
    UI::PowerUpPreGameSlotRow& row = PlaceRow();
    PowerUpPreGameSlot& speed = Slot(row, 0);
    speed.availableButton->Click();
    EXPECT_EQ(speed.currentState, PowerUpUISlotState::Selected);
    EXPECT_EQ(*Player().equipedSkills, std::vector<equipedSkill>{equipedSkill::SuperSpeed});

    // The screen opens again: the choice is still held, so it shows, and choosing it again adds nothing.
    row.FillSlots();
    EXPECT_EQ(speed.currentState, PowerUpUISlotState::Selected);
    EXPECT_EQ(row.GetSelectedPowerUps(), std::vector<std::string>{"prize_1"});
    // Selecting and equipping are both repeated on purpose; the list must still hold a single
    // entry.
    speed.ChangeToSelected(PowerUps().powerupDatas[0]);
    Player().EquipSkill(equipedSkill::SuperSpeed);
    EXPECT_EQ(Player().equipedSkills->size(), 1u);

    speed.deselectButton->Click();
    EXPECT_EQ(speed.currentState, PowerUpUISlotState::Available);
    EXPECT_TRUE(Player().equipedSkills->empty());
    EXPECT_TRUE(row.GetSelectedPowerUps().empty());
    // Deselecting has to take the skill out of the player's list as well, or this filling would
    // show the slot as Selected again.
    row.FillSlots();
    EXPECT_EQ(speed.currentState, PowerUpUISlotState::Available);
}

TEST_F(PreGameSlotsTest, ACountChangeFillsTheSlotsAgainAtOnce) {
    SetAmount("prize_3", 0);
    UI::PowerUpPreGameSlotRow& row = PlaceRow();
    ASSERT_EQ(Slot(row, 1).currentState, PowerUpUISlotState::Unavailable);
    // FillSlots is not called here: the row has to react to the count change itself. The false
    // leaves the save alone, so the refresh does not depend on saving.
    PowerUps().IncreasePowerUpAmount("prize_3", 1, false);
    EXPECT_EQ(Slot(row, 1).currentState, PowerUpUISlotState::Available);
    EXPECT_EQ(Slot(row, 1).amountText->text(), "<b>1</b>");
}

TEST_F(PreGameSlotsTest, OnlySlotsWithASavedEntryADefinitionAndAPriceAreFilled) {
    // With the saved list cut to two entries, the third slot still exists in the row but gets no
    // power-up data; index 3 is past the row and gives null.
    Player().powerUpPlayerData->slotState->resize(2);
    UI::PowerUpPreGameSlotRow& row = PlaceRow();
    EXPECT_EQ(Slot(row, 1).powerUpData->powerUpIconName, "prize_3");
    EXPECT_FALSE(Slot(row, 2).powerUpData.has_value());
    EXPECT_EQ(row.GetSlot(3), nullptr);
}

TEST_F(PreGameSlotsTest, BuyingASlotSpendsGemsAndSavesOrOpensTheGemOfferWhenShort) {
    UI::PowerUpPreGameSlotRow& row = PlaceRow();
    Player().playerData->hcAmount = 15;

    // 15 gems do not cover 20, so the offer opens with the full price and the gems and slot state
    // stay as they were.
    Slot(row, 1).UnlockSlot();  // 20 gems
    EXPECT_EQ(GemOfferShown(), 20);
    // Closed so that the 0 read after the next purchase shows that no new offer was opened.
    CloseGemOffer();
    EXPECT_EQ(Player().playerData->hcAmount, 15);
    EXPECT_EQ((*Player().powerUpPlayerData->slotState)[1], Managers::SlotState::Purchasable);

    // The same 15 gems cover this slot's 10 and leave 5; its saved state turns from Purchasable to
    // Available.
    Slot(row, 0).UnlockSlot();  // 10 gems
    EXPECT_EQ(GemOfferShown(), 0);
    EXPECT_EQ(Player().playerData->hcAmount, 5);
    EXPECT_EQ((*Player().powerUpPlayerData->slotState)[0], Managers::SlotState::Available);
    EXPECT_EQ(Slot(row, 0).currentState, PowerUpUISlotState::Available);
    auto saved = harness.ReadSave();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->playerData->hcAmount, 5);
    EXPECT_EQ((*saved->powerUpPlayerData->slotState)[0], Managers::SlotState::Available);
}

}  // namespace
}  // namespace Brisolo::powerups_test
