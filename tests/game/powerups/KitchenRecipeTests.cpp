/*
 * Checks what the recipe boards and the recipe popup show for a given ingredient stock, and what
 * confirming a recipe does to the stock, the oven and the save. The tests write stock, counts or a
 * star requirement into the live player and catalogue data before opening the kitchen, so the
 * views are filled from the changed values. The popup is reached through oven 0's prepare button,
 * and its choices are read after half a second of simulated time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/meta/powerups/recipes/SkillBoardView.h"
#include "game/meta/powerups/recipes/SkillBoardsHolder.h"
#include "game/meta/powerups/recipes/SkillDataView.h"
#include "game/meta/powerups/recipes/SkillRecipePickViewController.h"
#include "game/meta/powerups/recipes/SkillRecipePopUpView.h"
#include "game/meta/powerups/storage/StorageBoardView.h"
#include "tests/game/powerups/KitchenWorld.h"

namespace Brisolo::powerups_test {
namespace {

using State = UI::SkillDataView::skillState;

class KitchenRecipeTest : public KitchenWorld {
protected:
    // The base constructor has already placed the kitchen here, but it is still closed, so the
    // three stars are in the profile before a test opens it.
    KitchenRecipeTest() { Player().playerData->playerStars = 3; }

    // Opens the recipe popup from oven 0's prepare button.
    UI::SkillRecipePickViewController& OpenRecipes() {
        // The prepare button belongs to the kitchen's own view, so the kitchen has to be open and
        // settled before the click.
        OpenKitchen();
        Oven(0).prepareButton->Click();
        harness.RunFor(0.5);
        return *ViewManager::GetInstance()->GetViewController<UI::SkillRecipePickViewController>();
    }
    UI::SkillDataView& Choice(UI::SkillRecipePickViewController& popup, int index) {
        return *popup.view->SkillDatas.at(static_cast<std::size_t>(index));
    }
    // The first label under the ingredient icon.
    engine::Text& IngredientLabel(UI::SkillDataView& choice) {
        for (const auto& child : choice.ingredientIcon->Children())
            if (auto* text = child->GetComponent<engine::Text>()) return *text;
        // The return type is a reference, so there is no null to hand back; throwing fails the
        // test instead of letting it read a missing label.
        throw std::logic_error("no label under the ingredient icon");
    }
};

TEST_F(KitchenRecipeTest, TheBoardsFollowTheCatalogueWithCountsAndIngredients) {
    Storage().materialQtt = 2;
    SetAmount("prize_3", 4);
    OpenKitchen();
    const auto& boards = View().skillBoardsHolder->skillBoards;
    ASSERT_EQ(boards.size(), 3u);
    for (std::size_t i = 0; i < boards.size(); ++i)
        EXPECT_EQ(boards[i]->powerUpData()->powerUpIconName, PowerUps().GetPowerUpsData()[i].powerUpIconName);
    // Two in stock against a recipe of three: the owned part is bold, the required part smaller
    // and in its own colour, and the test pins the raw markup.
    EXPECT_EQ(boards[0]->resourceAmountText->text(), "<b>2</b><color=#8ACFAC><size=25>/3</size></color>");
    // The 4 was set for prize_3 and is read on board 1, because the catalogue order is prize_1,
    // prize_3, prize_2.
    EXPECT_EQ(boards[1]->skillAmountText->text(), "4");
    EXPECT_FALSE(boards[0]->locked->activeSelf());
}

TEST_F(KitchenRecipeTest, EnoughIngredientsMakeTheChoiceAvailableAndConfirmingStartsTheOven) {
    Storage().materialQtt = 3;
    auto& popup = OpenRecipes();
    ASSERT_TRUE(popup.IsViewOpenned());
    UI::SkillDataView& speed = Choice(popup, 0);
    EXPECT_EQ(speed.currentSkillState, State::Available);
    EXPECT_TRUE(speed.ConfirmationButton->gameObject().activeSelf());
    EXPECT_EQ(speed.skillNameText->text(), "Super Speed");

    speed.ConfirmationButton->Click();
    harness.RunFor(1);
    // The recipe takes three, so a stock of exactly 3 is enough and ends at 0.
    EXPECT_EQ(Storage().materialQtt, 0);
    EXPECT_EQ(OvenRecord(0).ovenState, Managers::PowerUpOvenState::Cooking);
    EXPECT_EQ(OvenRecord(0).powerUpCookingIconName, "prize_1");
    EXPECT_EQ(Oven(0).currentState(), UI::SkillOven::ESkillOvenState::Working);
    EXPECT_FALSE(popup.IsViewOpenned());
    EXPECT_EQ(View().storageBoard->ingredientAmount->text(), "0/6");  // refreshed by the start
    EXPECT_EQ(View().materialAmountText->text(), "0/6");
    auto saved = harness.ReadSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->powerUpPlayerData->materialQtt, 0);
    EXPECT_EQ(saved->powerUpOvenDatas->at(0).ovenState, Managers::PowerUpOvenState::Cooking);
}

TEST_F(KitchenRecipeTest, TooFewIngredientsDisableTheChoiceInRedWithoutAConfirmButton) {
    Storage().materialQtt = 2;
    auto& popup = OpenRecipes();
    UI::SkillDataView& speed = Choice(popup, 0);
    EXPECT_EQ(speed.currentSkillState, State::Disabled);
    EXPECT_FALSE(speed.ConfirmationButton->gameObject().activeSelf());
    EXPECT_TRUE(speed.disabled->activeSelf());
    EXPECT_GT(IngredientLabel(speed).color.r, 0.8f);
    EXPECT_LT(IngredientLabel(speed).color.g, 0.5f);
    // The button is hidden, so the handler is called directly: it has to refuse by itself, leaving
    // the stock at 2 and the oven Available.
    speed.ConfirmPrepare();
    EXPECT_EQ(Storage().materialQtt, 2);
    EXPECT_EQ(OvenRecord(0).ovenState, Managers::PowerUpOvenState::Available);
}

TEST_F(KitchenRecipeTest, APowerUpAboveThePlayersStarsIsLockedOnItsBoardAndInThePopup) {
    Storage().materialQtt = 10;
    // Entry 2 now asks for 5 stars against the player's 3. Ten ingredients are in stock, so a
    // shortage cannot be what blocks the choice.
    PowerUps().powerupDatas[2].powerUpsUnlockPlayerLevel = 5;
    auto& popup = OpenRecipes();
    UI::SkillBoardView& board = *View().skillBoardsHolder->skillBoards[2];
    EXPECT_TRUE(board.locked->activeSelf());
    UI::SkillDataView& choice = Choice(popup, 2);
    EXPECT_EQ(choice.currentSkillState, State::Locked);
    EXPECT_FALSE(choice.ConfirmationButton->gameObject().activeSelf());
    EXPECT_TRUE(choice.lockedText->activeSelf());
    EXPECT_NE(choice.skillLockedText->text->text().find('5'), std::string::npos);
    // The neighbouring choice in the same popup stays Available, which shows that the lock belongs
    // to one power-up and not to the whole list.
    EXPECT_EQ(Choice(popup, 1).currentSkillState, State::Available);
}

}  // namespace
}  // namespace Brisolo::powerups_test
