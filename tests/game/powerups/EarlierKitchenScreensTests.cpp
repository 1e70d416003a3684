/*
 * Checks the older kitchen widgets: the coloured card texts, the oven's price for hurrying and its
 * currency icons, and what happens when a screen is asked for whose controller is not there. The
 * first two tests call static functions and need no scene. The last one runs in a world with a
 * view manager, because it looks at the log and at the queue of waiting requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/LogWatch.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/legacy/AccelerateRecipeView.h"
#include "game/meta/powerups/legacy/PowerUpBox.h"
#include "game/meta/powerups/legacy/PowerUpOven.h"
#include "game/meta/powerups/legacy/QueueView.h"
#include "tests/game/powerups/PreGameSlotsWorld.h"

namespace Brisolo::powerups_test {
namespace {

TEST(EarlierKitchenScreensTest, TheCardTextsColourTheirCounts) {
    // The count turns red once it reaches the limit, 10 of 10, and is white below it. For
    // ingredients, reaching the needed number turns the count green.
    EXPECT_EQ(UI::PowerUpBox::CountText(10, 10), "<color=red>10/10</color>");
    EXPECT_EQ(UI::PowerUpBox::CountText(3, 10), "<color=white>3/10</color>");
    EXPECT_EQ(UI::PowerUpBox::IngredientText(2, 3), "<color=grey>2</color>/3");
    EXPECT_EQ(UI::PowerUpBox::IngredientText(3, 3), "<color=green>3</color>/3");
    EXPECT_EQ(UI::PowerUpBox::CraftingTimeText(90), "<color=yellow>01h 30m</color>");
}

TEST(EarlierKitchenScreensTest, TheOvenWidgetPricesEveryStartedHourAtTwoGems) {
    struct Case {
        engine::TimeSpan left;
        int gems;
    };
    // Hours are rounded up before pricing: one minute and a full hour both cost 2 gems, and one
    // second more starts a second hour and costs 4. No time left costs nothing.
    for (const Case c : {Case{engine::TimeSpan(), 0}, Case{engine::TimeSpan(0, 1, 0), 2},
                         Case{engine::TimeSpan(1, 0, 0), 2}, Case{engine::TimeSpan(1, 0, 1), 4}})
        EXPECT_EQ(UI::PowerUpOven::AccelerationPrice(c.left), c.gems) << c.left.TotalSeconds();
    EXPECT_EQ(UI::PowerUpOven::GetCurrencyImageName(UI::Currency::HC), "icon_hc");
    EXPECT_EQ(UI::PowerUpOven::GetCurrencyImageName(UI::Currency::SC), "icon_sc");
}

class EarlierKitchenScreensWorld : public PreGameSlotsWorld {};

TEST_F(EarlierKitchenScreensWorld, AScreenWithoutItsControllerIsLoggedInsteadOfOpened) {
    // The watch is set up before the call, so that it sees the message the call logs.
    engine::LogWatch log({"Missing ViewController! Target ViewController object may be deactivated"});
    UI::QueueViewOrWarn(ViewType::Of<UI::AccelerateRecipeViewController>());
    EXPECT_TRUE(log.Seen("Missing ViewController! Target ViewController object may be deactivated"));
    // The request must be dropped as well as logged; one left in the queue would still be waiting
    // for a controller.
    EXPECT_EQ(ViewManager::GetInstance()->PendingRequestCount(), 0u);
}

}  // namespace
}  // namespace Brisolo::powerups_test
