/*
 * Drives the prize machine's logic without its screens: a test sets the prices and the drawn set,
 * taps or pulls trays, then compares the wallet, the live set and its saved copy. The price of a
 * pull depends on the pull number and its prize on the draw order at that number, while the tray
 * only records where the prize was revealed. ReceivePrize is the tap, which may stop at an offer;
 * NextPrize does the pull and reports whether it happened. The fixture's fixed set makes the
 * results predictable.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/meta/GachaTestRun.h"

namespace Brisolo::Managers {
namespace {

using meta_test::GachaTestRun;

// The third field asks for a video; with that flag false and an amount of 0, as in Free, the pull
// costs nothing.
GachaPrice Video() {
    return {Currencies::ICON_HC, 0, true};
}
GachaPrice Free() {
    return {Currencies::ICON_HC, 0, false};
}
GachaPrice GemPrice(std::int32_t amount) {
    return {Currencies::ICON_HC, amount, false};
}

// Mixed prizes use both amounts, coins as the primary and gems as the secondary one.
GachaPrizeSavedInfo Prize(GachaPrizeType type, std::int32_t primary, std::int32_t secondary = 0) {
    GachaPrizeSavedInfo prize;
    prize.type = type;
    prize.primaryAmount = primary;
    prize.secondaryAmount = secondary;
    return prize;
}

class GachaPullTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One price for each pull in order, whatever tray is tapped: a video, nothing, then 10, 20
        // and 30 gems.
        world.Machine().gachaConfig.rewards = {Video(), Free(), GemPrice(10), GemPrice(20), GemPrice(30)};
        // A known set: coins, gems, mixed, energy, mixed, revealed in this order.
        GachaData& data = world.Data();
        data.currentPrizes = {Prize(GachaPrizeType::SC, 500), Prize(GachaPrizeType::HC, 7),
                              Prize(GachaPrizeType::Tier4_Mix, 1500, 6), Prize(GachaPrizeType::Energy, 10),
                              Prize(GachaPrizeType::Tier5_Mix, 2500, 10)};
        // Maps the pull number to a position in currentPrizes: the first pull takes position 1 (7
        // gems), the second position 0 (500 coins), the third position 3 (10 energy).
        data.drawSequence = {1, 0, 3, 2, 4};
    }
    int Coins() { return PlayerEconomyManager::GetInstance()->ScAmount(); }
    int Gems() { return PlayerEconomyManager::GetInstance()->HcAmount(); }
    // Reads the saved copy, not the live set, so a pull that was never saved shows up as a stale
    // number.
    int SavedPullNumber() { return world.SavedSet()["currentPrizeIndex"].get<int>(); }

    GachaTestRun world;
};

TEST_F(GachaPullTest, VideoFreeAndGemPullsEachPayTheirPriceAndCreditTheirPrize) {
    GachaMachine& machine = world.Machine();
    // Pull 1 is paid by video: the tap only puts the prize in flight for the video offer.
    EXPECT_TRUE(machine.MustToWatchVideoToUnlock());
    machine.ReceivePrize(2);
    EXPECT_EQ(world.Data().currentPrizeIndex, 0);
    EXPECT_EQ(PlayerEconomyManager::GetInstance()->currentPrizeInfo.type, GachaPrizeType::HC);
    // The offer pulls once the video has rewarded the player: nothing is spent.
    ASSERT_TRUE(machine.NextPrize(2));
    EXPECT_EQ(Gems(), 107);
    EXPECT_TRUE(world.Data().currentPrizes[1].collected);
    // The tapped tray is stored here, 2, although the prize sits at position 1 of the set.
    EXPECT_EQ(world.Data().currentPrizes[1].collectedAtIndex, 2);
    EXPECT_EQ(SavedPullNumber(), 1);

    // Pull 2 is free: the tap reveals, credits and saves at once.
    EXPECT_EQ(machine.CostToOpenNextTray(), 0);
    machine.ReceivePrize(0);
    EXPECT_EQ(Coins(), 5500);
    EXPECT_EQ(PlayerEconomyManager::GetInstance()->currentPrizeInfo.primaryAmount, 500);
    EXPECT_EQ(SavedPullNumber(), 2);

    // Pull 3 costs 10 gems; the tap only asks for confirmation.
    EXPECT_EQ(machine.CostToOpenNextTray(), 10);
    machine.ReceivePrize(4);
    EXPECT_EQ(world.Data().currentPrizeIndex, 2);
    // With 5 gems against a price of 10, the refusal has to come before anything is deducted,
    // marked or saved.
    world.run.Profile().hcAmount = 5;
    EXPECT_FALSE(machine.NextPrize(4));  // short of gems: the shop, nothing else
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(world.Data().currentPrizeIndex, 2);
    EXPECT_FALSE(world.Data().currentPrizes[3].collected);
    EXPECT_EQ(SavedPullNumber(), 2);
    world.run.Profile().hcAmount = 10;
    world.run.Profile().energyAmount = 20;  // below the cap, so the prize shows in full
    // A balance equal to the price is enough: 10 gems become 0, and energy goes from 20 to 30.
    ASSERT_TRUE(machine.NextPrize(4));
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(PlayerEconomyManager::GetInstance()->EnergyAmount(), 30);
    EXPECT_EQ(SavedPullNumber(), 3);
    EXPECT_TRUE(world.SavedSet()["currentPrizes"][3]["collected"].get<bool>());
}

TEST_F(GachaPullTest, MixedPrizesAddBothCurrenciesAndTheLastPullEndsTheSet) {
    world.Machine().gachaConfig.rewards = {Free(), Free(), Free(), Free(), Free()};
    world.Data().showedNewAvailablePrizes = true;
    for (std::int32_t tray = 0; tray < 5; ++tray) world.Machine().ReceivePrize(tray);
    EXPECT_EQ(Coins(), 5000 + 500 + 1500 + 2500);
    EXPECT_EQ(Gems(), 100 + 7 + 6 + 10);
    EXPECT_TRUE(world.Data().AllPrizesCollected());
    // The flag was set to true before the taps, so false here shows that the last pull cleared it.
    EXPECT_FALSE(world.Data().showedNewAvailablePrizes);
    EXPECT_FALSE(world.SavedSet()["showedNewAvailablePrizes"].get<bool>());
    // Nothing is left to pull; the next opening renews the set.
    EXPECT_FALSE(world.Machine().NextPrize(0));
    EXPECT_EQ(world.Data().currentPrizeIndex, 5);
    EXPECT_EQ(world.Machine().CostToOpenNextTray(), 0);
    EXPECT_TRUE(world.Machine().IsDue());
    world.Machine().Init();
    EXPECT_EQ(world.Data().currentPrizeIndex, 0);
    // The last two prizes may still be waiting for content, so only three are certain right after
    // Init.
    EXPECT_GE(world.Data().currentPrizes.size(), 3u);
}

TEST_F(GachaPullTest, APullThatTheSetCannotAnswerChangesNothing) {
    world.Machine().gachaConfig.rewards = {Free(), Free(), Free(), Free(), Free()};
    struct Case {
        const char* what;
        std::vector<std::int32_t> drawSequence;
        std::int32_t tray;
    };
    // The pull number stays 0, so only the first entry of the order counts: 7 lies beyond the five
    // prizes, and an empty order has no entry.
    for (const Case& c :
         {Case{"tray out of range", {0, 1, 2, 3, 4}, 5}, Case{"negative tray", {0, 1, 2, 3, 4}, -1},
          Case{"position beyond the set", {7, 1, 2, 3, 4}, 0}, Case{"short order", {}, 0}}) {
        SCOPED_TRACE(c.what);
        world.Data().drawSequence = c.drawSequence;
        EXPECT_FALSE(world.Machine().NextPrize(c.tray));
        world.Machine().ReceivePrize(c.tray);
        EXPECT_EQ(world.Data().currentPrizeIndex, 0);
        EXPECT_EQ(Coins(), 5000);
        EXPECT_EQ(Gems(), 100);
    }
}

TEST_F(GachaPullTest, ASavedNegativeAmountNeverTakesCurrencyAway) {
    world.Machine().gachaConfig.rewards = {Free(), Free(), Free(), Free(), Free()};
    // Position 1 is drawn first, so this is the prize the pull credits; added as it stands it
    // would leave 3500 coins and 94 gems.
    world.Data().currentPrizes[1] = Prize(GachaPrizeType::Tier4_Mix, -1500, -6);
    ASSERT_TRUE(world.Machine().NextPrize(0));
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Gems(), 100);
}

TEST_F(GachaPullTest, UpgradablesEndAtTheirMaximumLevelAndPowerUpsAddAUnit) {
    world.Machine().gachaConfig.rewards = {Free(), Free(), Free(), Free(), Free()};
    GachaPrizeSavedInfo station = Prize(GachaPrizeType::Station, 0);
    station.restaurantId = "farm";
    station.prizeId = "oven";
    station.upgradableMaxLevel = 4;
    GachaPrizeSavedInfo powerUp = Prize(GachaPrizeType::PowerUp, 1);
    powerUp.spriteName = "prize_2";
    // The draw order starts 1, 0, so the station is won first and the power-up second.
    world.Data().currentPrizes[1] = station;
    world.Data().currentPrizes[0] = powerUp;
    // Starting at level 1 tells a jump to the maximum of 4 from a single step, which would give 2.
    world.run.Player().SaveUpgradeData("farm", "oven", 1, false);
    // A missing map or entry counts as 0, because the player may not own this power-up yet.
    const auto units = [this] {
        auto& amounts = world.run.Player().powerUpPlayerData->powerupAmount;
        const std::int32_t* amount = amounts ? amounts->find("prize_2") : nullptr;
        return amount ? *amount : 0;
    };
    const int before = units();
    ASSERT_TRUE(world.Machine().NextPrize(0));
    EXPECT_EQ(world.run.Player().GetUpgradableLevel("farm", "oven"), 4);
    EXPECT_NE(world.run.SavedText().find("\"oven\""), std::string::npos);
    ASSERT_TRUE(world.Machine().NextPrize(1));
    EXPECT_EQ(units(), before + 1);
}

}  // namespace
}  // namespace Brisolo::Managers
