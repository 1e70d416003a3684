/*
 * Checks the power-up manager against the shipped catalogue and against a small one written on the
 * spot. The fixture places the managers over a temporary folder, and the tests compare the
 * manager's answers with the player's stored amounts and the saved text. They cover the order by
 * unlock requirement, the counting of grants, the fallback for material limits and the random
 * draw. The last test builds its own engine, so that it controls the authored order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using progression_test::ProgressionTestRun;

class PowerUpCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.emplace(folder.Path());
        run->PlaceManagers(false);
        powerUps = PowerUpManager::GetInstance();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the pointer unchecked.
        ASSERT_NE(powerUps, nullptr);
    }
    std::int32_t Amount(const std::string& key) {
        const auto& amounts = *run->Player().powerUpPlayerData->powerupAmount;
        const std::int32_t* amount = amounts.find(key);
        // Here -1 means that the key has no entry. A stored amount can be negative as well, so a
        // result of -1 alone does not tell the two apart.
        return amount ? *amount : -1;
    }

    // Declared before the run, and so destroyed after it: the run was given this folder's path.
    test_support::TempDir folder;
    std::optional<ProgressionTestRun> run;
    PowerUpManager* powerUps = nullptr;
};

TEST_F(PowerUpCatalogueTest, TheShippedCatalogueHoldsEachPowerUpOnceUnderItsKeyInRequirementOrder) {
    EXPECT_EQ(powerUps->GetPowerUpNames(), (std::vector<std::string>{"prize_1", "prize_3", "prize_2"}));
    const std::pair<const char*, PowerUpType> keys[] = {{"prize_1", PowerUpType::SuperSpeed},
                                                        {"prize_2", PowerUpType::CoinRain},
                                                        {"prize_3", PowerUpType::Patience}};
    for (const auto& [key, type] : keys) {
        const PowerUpData* data = powerUps->GetPowerUpDataByIconName(key);
        ASSERT_NE(data, nullptr) << key;
        EXPECT_EQ(data->powerUpType, type) << key;
        // A new profile starts with the amount its catalogue entry names.
        EXPECT_EQ(Amount(key), data->initialStorageAmount) << key;
    }
    // Starting from the reported lowest requirement makes the first pass check that value too: the
    // loop fails if it lies above the first entry.
    std::int32_t previous = powerUps->GetLowestLevelRequirementPowerUp();
    for (const PowerUpData& data : powerUps->GetPowerUpsData()) {
        EXPECT_GE(data.powerUpsUnlockPlayerLevel, previous);
        previous = data.powerUpsUnlockPlayerLevel;
    }
    EXPECT_EQ(powerUps->GetPowerUpOvenUnlockPrices().size(), 4u);
    ASSERT_NE(powerUps->GetPowerUpPreGameSlots(), nullptr);
    EXPECT_EQ(powerUps->GetPowerUpPreGameSlots()->configs.size(), 3u);
    EXPECT_NE(powerUps->GetIngredientSlotConfig(), nullptr);
    // The four prices have the indexes 0 to 3, so 4 is the first one outside and gives null.
    EXPECT_EQ(powerUps->GetUnlockableOvenPrice(4), nullptr);
}

TEST_F(PowerUpCatalogueTest, GrantsCountFromZeroForANewKeyAndSaveOnlyWhenAsked) {
    int changes = 0;
    auto subscription = powerUps->OnPowerUpAmountValueChanged.Subscribe([&] { ++changes; });
    const std::string before = run->SavedText();
    powerUps->IncreasePowerUpAmount("prize_2", 4, false);
    powerUps->IncreasePowerUpAmount("prize_9", 2, false);
    // The profile starts with one prize_2, and 1 + 4 = 5. The key prize_9 is not in the catalogue,
    // yet it is accepted and counted from 0.
    EXPECT_EQ(Amount("prize_2"), 5);
    EXPECT_EQ(Amount("prize_9"), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(run->SavedText(), before);
    powerUps->DecreasePowerUpAmount("prize_1", 3, true);
    // There is no floor at zero: 1 - 3 is stored, and saved, as -2.
    EXPECT_EQ(Amount("prize_1"), -2);
    EXPECT_NE(run->SavedText().find(R"({"id":"prize_1","amount":-2})"), std::string::npos);
}

TEST_F(PowerUpCatalogueTest, MaterialLimitsPastTheListReadTheFirstEntry) {
    struct Case {
        int level;
        int maxAmount;
        int unlockCost;
    };
    // Indexes 0 and 3 are the ends of the list; 4 and -1 lie just outside and both read the first
    // entry, 6 and 20.
    for (const Case& c : {Case{0, 6, 20}, Case{3, 24, 80}, Case{4, 6, 20}, Case{-1, 6, 20}}) {
        EXPECT_EQ(powerUps->GetMaterialLimit(c.level), c.maxAmount) << c.level;
        EXPECT_EQ(powerUps->GetMaterialLimitUnlockCost(c.level), c.unlockCost) << c.level;
    }
    powerUps->materialsConfig.reset();
    // Without a list there is no first entry to fall back on, and the limit is 0.
    EXPECT_EQ(powerUps->GetMaterialLimit(0), 0);
}

TEST_F(PowerUpCatalogueTest, ARandomPowerUpNeedsTheRequirementMetByPlayerLevelNotStars) {
    run->Profile().playerStars = 50;
    run->Profile().playerLevel = 0;
    EXPECT_TRUE(powerUps->ArePowerUpsAvailable());
    // Fifty stars satisfy the availability check above, but the draw compares the player level,
    // and at level 0 nothing qualifies.
    EXPECT_EQ(powerUps->GetRandomUnlockedPowerUpData(), nullptr);
    run->Profile().playerLevel = 1;
    // The draw is random, so it is repeated to give a wrong pick more chances to show up.
    for (int draw = 0; draw < 10; ++draw) {
        const PowerUpData* drawn = powerUps->GetRandomUnlockedPowerUpData();
        ASSERT_NE(drawn, nullptr);
        EXPECT_LE(drawn->powerUpsUnlockPlayerLevel, 1);
    }
}

// A catalogue authored in a folder of its own, to check the sort with equal requirements.
TEST(PowerUpCatalogueOrder, EqualRequirementsKeepTheirAuthoredOrder) {
    test_support::TempDir folder;
    const std::pair<const char*, int> authored[] = {{"c", 3}, {"a1", 1}, {"b", 2}, {"a2", 1}};
    std::vector<std::string> keys;
    for (const auto& [name, level] : authored) {
        std::ofstream(folder / (std::string(name) + ".json"))
            << R"({"powerUpIconName":")" << name << R"(","powerUpsUnlockPlayerLevel":)" << level << "}";
        keys.push_back(name);
    }
    engine::Engine engine;
    engine.SetService<engine::DocumentSource>(std::make_shared<engine::FolderDocumentSource>(folder.Path()));
    engine::SceneObject& object = engine.CreateObject("PowerUpManager");
    // The asset names are filled in while the object is inactive, so that they are in place when
    // activation starts the manager.
    object.SetActive(false);
    PowerUpManager* manager = object.AddComponent<PowerUpManager>();
    manager->powerupDataAssets = keys;
    object.SetActive(true);
    // Sorted by level, a1 and a2 tie at 1 and keep their authored order, although c and b were
    // written before and between them.
    EXPECT_EQ(manager->GetPowerUpNames(), (std::vector<std::string>{"a1", "a2", "b", "c"}));
    EXPECT_EQ(manager->GetLowestLevelRequirementPowerUp(), 1);
}

}  // namespace
}  // namespace Brisolo::Managers
