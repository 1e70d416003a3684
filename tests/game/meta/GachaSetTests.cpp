/*
 * Checks how the prize machine fills a set, sizes its amounts from the player's coins and gems,
 * and replaces it when its time is up. Tiers 0 to 2 are there as soon as Init or ResetAll returns;
 * tiers 3 and 4 may need restaurant content, arrive later and become mixed prizes when it cannot
 * be loaded. Some choices are random, so tests accept alternatives or draw several sets. Where
 * content may load, WaitForFullSet has to come before the last two tiers are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/services/clients/ServiceClients.h"
#include "game/services/remote/RemoteConfigConsts.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "tests/game/meta/GachaTestRun.h"

namespace Brisolo::Managers {
namespace {

using meta_test::GachaTestRun;
using C = RemoteConfigConsts;

class GachaSetTest : public ::testing::Test {
protected:
    GachaTestRun world;
};

TEST_F(GachaSetTest, ANewSetHasFivePrizesOneATierAndReachesTheDiskWithItsLatePrizes) {
    world.Machine().Init();
    EXPECT_EQ(world.Data().currentPrizes.size(), 3u);  // tiers 3 and 4 wait for another restaurant's content
    ASSERT_TRUE(world.WaitForFullSet());
    const std::vector<GachaPrizeType> types = world.Types();
    EXPECT_EQ(types[0], GachaPrizeType::Energy);
    EXPECT_EQ(types[1], GachaPrizeType::SC);
    EXPECT_EQ(world.Data().currentPrizes[1].primaryAmount, 500);  // 10% of 5000 coins
    // GetPrizeByTier returns null for a tier without a prize, so five hits among five prizes mean
    // one prize in each tier.
    for (std::int32_t tier = 0; tier < GachaMachine::kPrizeCount; ++tier)
        EXPECT_NE(GachaMachine::GetPrizeByTier(world.Data().currentPrizes, tier), nullptr) << tier;
    for (const GachaPrizeSavedInfo& prize : world.Data().currentPrizes) EXPECT_GE(prize.primaryAmount, 0);
    // The two late prizes were saved as they arrived, without any later save.
    EXPECT_EQ(world.SavedSet()["currentPrizes"].size(), 5u);
    EXPECT_EQ(world.SavedSet()["drawSequence"].size(), 5u);
    EXPECT_FALSE(world.Machine().IsDue());
}

TEST_F(GachaSetTest, ASetIsRenewedTwelveHoursAfterItWasMadeWhileTheSceneRuns) {
    world.Machine().Init();
    ASSERT_TRUE(world.WaitForFullSet());
    // Marks the set as partly used, so that a renewal can be told from a set that was merely kept.
    world.Data().currentPrizes[0].collected = true;
    world.Data().currentPrizeIndex = 1;
    // 43195 seconds, five short of twelve hours; the steps that follow give the check time to run
    // and find nothing due.
    world.run.Clock().Advance(12 * 3600 - 5);
    world.run.Step(90);
    EXPECT_EQ(world.Data().currentPrizeIndex, 1);
    EXPECT_GT(world.Machine().GetRemainingTime(), engine::TimeSpan());
    // Brings the total to 43205 seconds, past the limit of 43200.
    world.run.Clock().Advance(10);
    world.run.Step(70);  // the check runs once a second
    EXPECT_EQ(world.Data().currentPrizeIndex, 0);
    EXPECT_FALSE(world.Data().showedNewAvailablePrizes);
    ASSERT_TRUE(world.WaitForFullSet());
    EXPECT_TRUE(std::none_of(world.Data().currentPrizes.begin(), world.Data().currentPrizes.end(),
                             [](const GachaPrizeSavedInfo& prize) { return prize.collected; }));
    // The countdown starts afresh at the renewal, so nearly the full twelve hours remain.
    EXPECT_GT(world.Machine().GetRemainingTime(), engine::TimeSpan(11, 59, 0));
    EXPECT_EQ(world.SavedSet()["currentPrizeIndex"], 0);
}

TEST_F(GachaSetTest, ATierTwoWithoutAnUnlockedPowerUpGivesGems) {
    world.run.Profile().playerStars = 1000;  // power-ups count as available...
    world.run.Profile().playerLevel = 0;     // ...but none is unlocked at this level
    // Tier 2 is chosen at random between gems and a power-up, so one set would prove little.
    for (int set = 0; set < 8; ++set) {
        world.Machine().ResetAll();
        // Fetched again in each round, because the pointer leads into the list that ResetAll
        // rebuilds.
        const GachaPrizeSavedInfo* tier2 = GachaMachine::GetPrizeByTier(world.Data().currentPrizes, 2);
        ASSERT_NE(tier2, nullptr);
        EXPECT_EQ(tier2->type, GachaPrizeType::HC);
        EXPECT_EQ(tier2->primaryAmount, 10);  // 10% of 100 gems
    }
}

TEST_F(GachaSetTest, AnUnlockedPowerUpCanBeTheTierTwoPrize) {
    world.run.Profile().playerLevel = 50;
    bool sawPowerUp = false;
    // Stops at the first power-up; gems are a valid result too, so only sixteen sets without one
    // fail the test.
    for (int set = 0; set < 16 && !sawPowerUp; ++set) {
        world.Machine().ResetAll();
        const GachaPrizeSavedInfo* tier2 = GachaMachine::GetPrizeByTier(world.Data().currentPrizes, 2);
        ASSERT_NE(tier2, nullptr);
        if (tier2->type != GachaPrizeType::PowerUp) continue;
        sawPowerUp = true;
        EXPECT_EQ(tier2->primaryAmount, 1);
        // A search limited to position 0 returns 0 only if the name starts with the prefix.
        EXPECT_EQ(tier2->spriteName.rfind("prize_", 0), 0u) << tier2->spriteName;
    }
    EXPECT_TRUE(sawPowerUp);
}

TEST_F(GachaSetTest, UpgradableTiersWhoseContentCannotLoadBecomeMixedPrizes) {
    auto& restaurants = *world.run.Profile().restaurantSaveDataDictionary;
    // Everything is locked first, so the restaurant unlocked next is the only one the upgradable
    // tiers can pick.
    for (auto& [id, record] : restaurants) record.unlocked = false;
    world.run.Player().GetRestaurantSaveData("nowhere")->unlocked = true;  // no content record
    world.Machine().Init();
    // An unlocked restaurant is enough to start the load, so the two tiers stay open until it has
    // failed.
    EXPECT_EQ(world.Data().currentPrizes.size(), 3u);
    ASSERT_TRUE(world.WaitForFullSet());
    // The references are taken once the set is full, as a growing list could move its prizes.
    const GachaPrizeSavedInfo& tier3 = *GachaMachine::GetPrizeByTier(world.Data().currentPrizes, 3);
    const GachaPrizeSavedInfo& tier4 = *GachaMachine::GetPrizeByTier(world.Data().currentPrizes, 4);
    // Tiers count from 0 and these type names from 1, so tier 3 holds Tier4_Mix.
    EXPECT_EQ(tier3.type, GachaPrizeType::Tier4_Mix);
    EXPECT_EQ(tier3.primaryAmount, 1500);
    EXPECT_EQ(tier3.secondaryAmount, 10);
    EXPECT_EQ(tier4.type, GachaPrizeType::Tier5_Mix);
    EXPECT_EQ(tier4.primaryAmount, 2500);
    EXPECT_EQ(tier4.secondaryAmount, 10);
    EXPECT_EQ(tier4.spriteName, world.Machine().mixedRewardImageName);
    EXPECT_EQ(tier4.chance, 1);
    EXPECT_EQ(world.SavedSet()["currentPrizes"].size(), 5u);
}

TEST_F(GachaSetTest, WithoutAnUnlockedRestaurantTheUpgradableTiersAreMixedAtOnce) {
    // With no restaurant to choose there is nothing to load, so all five prizes exist when Init
    // returns.
    for (auto& [id, record] : *world.run.Profile().restaurantSaveDataDictionary) record.unlocked = false;
    world.Machine().Init();
    ASSERT_EQ(world.Data().currentPrizes.size(), 5u);
    EXPECT_EQ(world.Types()[3], GachaPrizeType::Tier4_Mix);
    EXPECT_EQ(world.Types()[4], GachaPrizeType::Tier5_Mix);
}

TEST_F(GachaSetTest, ASavedSetMissingItsLatePrizesIsCompletedWhenTheMachineOpens) {
    world.Machine().Init();
    ASSERT_TRUE(world.WaitForFullSet());
    world.Data().currentPrizes.resize(3);  // as an older save that lost them holds it
    // The set is not due, so this Init keeps its three prizes and fills the gap at once with mixed
    // ones, whatever the lost prizes were.
    world.Machine().Init();
    ASSERT_EQ(world.Data().currentPrizes.size(), 5u);
    EXPECT_EQ(world.Types()[3], GachaPrizeType::Tier4_Mix);
    EXPECT_EQ(world.Types()[4], GachaPrizeType::Tier5_Mix);
    EXPECT_EQ(world.SavedSet()["currentPrizes"].size(), 5u);
}

// A backend that never finishes its start, so every remote value stays -1.
class NeverReadyBackend final : public Services::IRemoteConfigBackend {
public:
    void CheckDependencies(std::function<void(Services::BackendDependencyStatus)>) override {}
    void SetDefaults(Services::RemoteDefaults, std::function<void()>) override {}
    void Fetch(engine::TimeSpan, std::function<void(bool)>) override {}
    void Activate() override {}
    double GetDouble(const std::string&) const override { return -1; }
    std::string GetString(const std::string&) const override { return ""; }
};

TEST_F(GachaSetTest, RemoteValuesThatAreNotReadyLeaveTheDefaultAmounts) {
    // Put in place before the manager is created, so that the manager starts with this backend.
    Services::ServiceClients::Of(world.run.Engine()).remoteConfig = std::make_shared<NeverReadyBackend>();
    auto& remote = *world.run.Engine().CreateObject("Remote").AddComponent<RemoteConfigManager>();
    world.run.Step();
    ASSERT_EQ(remote.GetRemoteValue(C::GACHA_TIER2_SOFT_COIN_MIN_VALUE), -1.0f);
    // With an empty wallet a share of the balance would be 0, so the amounts below can only come
    // from the defaults.
    world.run.Profile().scAmount = 0;
    world.run.Profile().hcAmount = 0;
    for (auto& [id, record] : *world.run.Profile().restaurantSaveDataDictionary) record.unlocked = false;
    world.Machine().Init();
    ASSERT_EQ(world.Data().currentPrizes.size(), 5u);
    EXPECT_EQ(world.Data().currentPrizes[1].primaryAmount, 100);
    // Tier 2 may be either kind: 3 gems by default, or a single power-up unit.
    EXPECT_EQ(world.Data().currentPrizes[2].primaryAmount, world.Types()[2] == GachaPrizeType::HC ? 3 : 1);
    EXPECT_EQ(world.Data().currentPrizes[3].primaryAmount, 1500);
    // The gem part depends on the wallet: 6 with no gems here, against 10 with the usual 100.
    EXPECT_EQ(world.Data().currentPrizes[3].secondaryAmount, 6);
    // Neither the -1 of an unready value nor the empty wallet may reach a prize, so each gives at
    // least 1.
    for (const GachaPrizeSavedInfo& prize : world.Data().currentPrizes) EXPECT_GE(prize.primaryAmount, 1);
}

}  // namespace
}  // namespace Brisolo::Managers
