/*
 * Checks how a player's energy and currency balances change, when those changes reach the save
 * file and which events they raise. The first two tests call the static energy rules on a bare
 * PlayerData with a fixed time. The rest run on a fixture that places the managers over a
 * temporary folder, set a balance directly in the profile, call one manager method, then compare
 * the profile in memory with the JSON on disk. Time moves only when a test advances the run's
 * clock or starts a second run at a later time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/frame/save/JsonDateTime.h"
#include "game/progression/EnergyRules.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using engine::DateTime;
using progression_test::ProgressionTestRun;

const DateTime kNow(2024, 3, 10, 12, 0, 0, engine::DateTimeKind::Local);

// Offline catch-up divides the seconds late by the 120 s period, rounds that number and adds it as
// single points, capped at 50. For 180 s late that is 1.5, rounded to 2, so 20 becomes 22; for 300
// s it is 2.5, also rounded to 2.
TEST(OfflineEnergy, EachElapsedPeriodAddsOnePointRoundedHalfToEven) {
    progression_test::ClockOnlyRun clock;
    const Models::PlayerConfig config;  // maximum 50, period 120 s
    struct Case {
        double secondsLate;  // now minus the refill time; negative: the refill time is ahead
        int energy;
        int expected;
    };
    const Case cases[] = {
        {330, 20, 23},  // 2.75 periods
        {264, 48, 50},  // 48 + 2.2 is past the maximum
        {60, 20, 20},   // 0.5 goes to the even neighbour
        {180, 20, 22},  // 1.5
        {300, 20, 22},  // 2.5
        {6000, 0, 50},  // 50 periods exactly: not past the maximum
        {-30, 20, 20},  // not due yet
    };
    for (const Case& c : cases) {
        PlayerData player;
        player.energyAmount = c.energy;
        // The sign is flipped because the case counts lateness: 330 puts the refill time 330 s
        // before kNow, and -30 puts it 30 s after.
        player.energyRefillTime = kNow.AddSeconds(-c.secondsLate);
        const DateTime savedRefill = player.energyRefillTime;
        EnergyRules::CatchUpOffline(player, config, kNow);
        EXPECT_EQ(player.energyAmount, c.expected) << c.secondsLate << " s late";
        // Once a refill is overdue the next one is set a full period from now, with no credit for
        // the part period. This holds even when no point was added, as in the 60 s case. A refill
        // that is not due keeps its time.
        EXPECT_EQ(player.energyRefillTime, c.secondsLate > 0 ? kNow.AddSeconds(120) : savedRefill)
            << c.secondsLate << " s late";
    }
}

TEST(FreeEnergyWindow, GrantsAddUpWhileTheWindowRunsAndStartFromNowAfterwards) {
    progression_test::ClockOnlyRun clock;
    struct Case {
        std::optional<double> savedEndInMinutes;  // none: never granted
        double expectedEndInMinutes;
    };
    // With 10 minutes left, 30 more end the window at 40. A window that ended 5 minutes ago, one
    // that ends exactly now and one never granted all count from now and end at 30.
    for (const Case& c : {Case{10, 40}, Case{-5, 30}, Case{std::nullopt, 30}, Case{0, 30}}) {
        PlayerData player;
        if (c.savedEndInMinutes)
            player.energyFreeTime = JsonDateTime::ToText(kNow.AddMinutes(*c.savedEndInMinutes));
        EnergyRules::ExtendFreeTime(player, 30, kNow);
        EXPECT_EQ(player.energyFreeTimeDate, kNow.AddMinutes(c.expectedEndInMinutes));
        // The end of the window is held twice, as text and as a date. The grant must update both,
        // or the two would disagree.
        EXPECT_EQ(JsonDateTime::FromText(player.energyFreeTime), player.energyFreeTimeDate);
    }
}

// Fixture for the manager tests. Each test gets its own folder and a run with its managers placed,
// and reads results from the profile in memory or from the saved JSON.
class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.emplace(folder.Path());
        // The economy manager is fetched only after the managers are placed, and the assertion
        // ends the test early rather than letting it use a null pointer.
        run->PlaceManagers(false);
        economy = PlayerEconomyManager::GetInstance();
        ASSERT_NE(economy, nullptr);
    }
    // Reads the energy from the saved JSON rather than the profile, so a test can tell a change
    // that was saved from one that is only in memory.
    int SavedEnergy() const { return run->SavedJson()["playerData"]["energyAmount"].get<int>(); }

    // Declared before the run so that it is destroyed after it: members go in reverse order, and
    // the run works inside this folder.
    test_support::TempDir folder;
    // Optional, so that SetUp can build it once the folder exists and a test can end it early to
    // start a second run on the same files.
    std::optional<ProgressionTestRun> run;
    PlayerEconomyManager* economy = nullptr;
};

TEST_F(WalletTest, TheLevelChargeIsSavedAtOnceOnlyWhenItWouldGoBelowZero) {
    struct Case {
        int energy;
        int after;
        bool savedAtOnce;
    };
    // The level cost is 10. From 5 the charge would give -5, so energy is set to 0 and saved. From
    // 10 it lands exactly on 0, which is not below zero, so nothing is written.
    for (const Case& c : {Case{5, 0, true}, Case{15, 5, false}, Case{10, 0, false}}) {
        run->Profile().energyAmount = c.energy;
        // Puts the starting energy on disk first, so that an unsaved charge shows up below as the
        // old value still being in the file.
        run->Player().SaveGame();
        int events = 0;
        auto subscription = PlayerEconomyManager::onEconomyChangeDelegate().Subscribe([&] { ++events; });
        economy->RemoveEnergy(run->Player().GetEnergyCost());
        EXPECT_EQ(run->Profile().energyAmount, c.after) << "from " << c.energy;
        EXPECT_EQ(SavedEnergy(), c.savedAtOnce ? c.after : c.energy) << "from " << c.energy;
        EXPECT_EQ(events, 1);
    }
}

TEST_F(WalletTest, AFreeEnergyWindowMakesPlayFreeAndTheChargeANoOp) {
    run->Profile().energyAmount = 0;
    EXPECT_FALSE(run->Player().CheckEnergyForPlayLevel());
    // The window makes play possible while energy is still 0; it does not fill the energy up.
    run->Player().SetInfiniteLifeForPerMinute(30);
    EXPECT_TRUE(run->Player().HasEnergyFreeTime());
    EXPECT_TRUE(run->Player().CheckEnergyForPlayLevel());
    int events = 0;
    auto subscription = PlayerEconomyManager::onEconomyChangeDelegate().Subscribe([&] { ++events; });
    economy->RemoveEnergy(10);
    EXPECT_EQ(run->Profile().energyAmount, 0);
    EXPECT_EQ(events, 0);
    // Moves the clock exactly to the end of the 30 minutes, where the window already counts as
    // over.
    run->Clock().Advance(30 * 60);
    EXPECT_FALSE(run->Player().HasEnergyFreeTime());
}

TEST_F(WalletTest, AddingEnergyStopsAtTheMaximumAndCoinsAnnounceTheGainAfterTheChange) {
    run->Profile().energyAmount = 45;
    std::vector<std::string> events;
    auto changed =
        PlayerEconomyManager::onEconomyChangeDelegate().Subscribe([&] { events.push_back("changed"); });
    auto gained = PlayerEconomyManager::onGainSCDelegate().Subscribe(
        [&](int coins) { events.push_back("gained " + std::to_string(coins)); });
    // 45 + 10 is cut to 50 and is on disk straight away, with no separate save call.
    economy->AddEnergy(10, false);
    EXPECT_EQ(run->Profile().energyAmount, 50);
    EXPECT_EQ(SavedEnergy(), 50);
    economy->AddSC(50);
    EXPECT_EQ(run->Profile().scAmount, 250);
    // The first "changed" belongs to the energy, which announces no gain. The coins then give
    // "changed" followed by "gained 50", so a listener to the gain already sees the new balance of
    // 250.
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "changed", "gained 50"}));
    EXPECT_EQ(economy->GetCurrentPlayerEnergy(), 50);
}

// Balances stop at the 32-bit limits instead of wrapping; below zero stays allowed.
TEST_F(WalletTest, BalancesSaturateAtThe32BitLimits) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    constexpr int kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* operation;
        int before;
        int value;
        int expected;
    };
    // Each operation is pushed past a limit or below zero. RemoveSC from 0 with kMin would give
    // 2147483648, one above kMax, so it stops there; RemoveHC from -1 with kMax lands exactly on
    // kMin. Added energy is also held to its maximum of 50, even when it starts above it.
    const Case cases[] = {
        {"AddSC", kMax, 1, kMax},        {"AddSC", kMin, -1, kMin},    {"AddSC", -5, 3, -2},
        {"RemoveSC", kMin, 1, kMin},     {"RemoveSC", 0, kMin, kMax},  {"RemoveSC", 3, 5, -2},
        {"AddHC", kMax, 1, kMax},        {"AddHC", 2, kMax, kMax},     {"AddHC", kMin, kMin, kMin},
        {"RemoveHC", kMin + 1, 5, kMin}, {"RemoveHC", -1, kMax, kMin}, {"RemoveHC", 0, 1, -1},
        {"AddEnergy", kMax, 1, 50},      {"AddEnergy", 45, kMax, 50},  {"AddEnergy", kMin, -1, kMin},
    };
    for (const Case& c : cases) {
        const std::string operation = c.operation;
        PlayerData& profile = run->Profile();
        // A reference to the field the operation works on, chosen by the name's ending, with
        // energy as the fallback. It sets the start value and later reads the result, so a new
        // operation needs a fitting name and its own call below.
        int& balance = operation.ends_with("SC")   ? profile.scAmount
                       : operation.ends_with("HC") ? profile.hcAmount
                                                   : profile.energyAmount;
        balance = c.before;
        if (operation == "AddSC") economy->AddSC(c.value);
        if (operation == "RemoveSC") economy->RemoveSC(c.value);
        if (operation == "AddHC") economy->AddHC(c.value);
        if (operation == "RemoveHC") economy->RemoveHC(c.value);
        if (operation == "AddEnergy") economy->AddEnergy(c.value, false);
        EXPECT_EQ(balance, c.expected) << operation << "(" << c.value << ") from " << c.before;
    }
}

// Inside a free-energy window a charge keeps what is below zero; it stops at the lower limit.
TEST_F(WalletTest, AFreeWindowChargeStopsAtTheLowerLimit) {
    run->Player().SetInfiniteLifeForPerMinute(30);
    run->Profile().energyAmount = std::numeric_limits<std::int32_t>::min() + 2;
    // This is the player manager's charge, which does subtract inside a window: 3 - 10 gives -7.
    // The economy manager's charge, tested above, leaves the energy alone there.
    run->Player().RemoveEnergy(10);
    EXPECT_EQ(run->Profile().energyAmount, std::numeric_limits<std::int32_t>::min());
    run->Profile().energyAmount = 3;
    run->Player().RemoveEnergy(10);
    EXPECT_EQ(run->Profile().energyAmount, -7);
}

TEST_F(WalletTest, TheCurrencyCheckSpendsNothing) {
    run->Profile().scAmount = 100;
    run->Profile().hcAmount = 0;
    // The first argument is the coin price, the second the price in the other currency. A balance
    // equal to the price is enough, and falling short in either one fails the check.
    EXPECT_TRUE(economy->CheckCurrency(100, 0));
    EXPECT_FALSE(economy->CheckCurrency(101, 0));
    EXPECT_FALSE(economy->CheckCurrency(0, 1));
    EXPECT_EQ(run->Profile().scAmount, 100);
}

TEST_F(WalletTest, ATimedRefillAddsOneRefillBelowTheMaximumAndAlwaysMovesTheRefillTime) {
    run->Profile().energyAmount = 35;
    run->Player().TryAddEnergy();
    EXPECT_EQ(run->Profile().energyAmount, 45);
    EXPECT_EQ(SavedEnergy(), 45);
    EXPECT_EQ(run->Profile().energyRefillTime, run->Clock().Now().AddSeconds(120));
    run->Profile().energyAmount = 50;
    // With energy full, the refill adds nothing but still sets the next time to 120 s from the new
    // now, so no overdue time is left behind.
    run->Clock().Advance(500);
    run->Player().TryAddEnergy();
    EXPECT_EQ(run->Profile().energyAmount, 50);
    EXPECT_EQ(run->Profile().energyRefillTime, run->Clock().Now().AddSeconds(120));
}

TEST_F(WalletTest, RefillsDueWhileTheHubWasHiddenAddOnePerPeriodUpToTheMaximum) {
    // Refill period 120 s, one refill 10 energy, maximum 50.
    struct Case {
        int energy, secondsLate, after, nextInSeconds;
    };
    // At 250 s late, refills were due 250, 130 and 10 s ago, so three of 10 turn 10 into 40. The
    // next falls at 3 x 120 - 250 = 110 s from now: the old rhythm is kept, unlike the offline
    // catch-up, which restarts from now. Exactly on time counts as due and gives one refill.
    for (const Case c :
         {Case{10, 250, 40, 110}, Case{35, 250, 50, 110}, Case{50, 250, 50, 110}, Case{10, 0, 20, 120}}) {
        run->Profile().energyAmount = c.energy;
        const engine::DateTime due = run->Clock().Now().AddSeconds(-c.secondsLate);
        run->Profile().energyRefillTime = due;
        run->Player().AddDueEnergyRefills(run->Clock().Now());
        EXPECT_EQ(run->Profile().energyAmount, c.after)
            << "from " << c.energy << ", " << c.secondsLate << " s late";
        EXPECT_EQ(SavedEnergy(), c.after);
        EXPECT_EQ(run->Profile().energyRefillTime, run->Clock().Now().AddSeconds(c.nextInSeconds));
    }
    // Before the refill time nothing moves.
    const engine::DateTime ahead = run->Clock().Now().AddSeconds(30);
    run->Profile().energyAmount = 10;
    run->Profile().energyRefillTime = ahead;
    run->Player().AddDueEnergyRefills(run->Clock().Now());
    EXPECT_EQ(run->Profile().energyAmount, 10);
    EXPECT_EQ(run->Profile().energyRefillTime, ahead);
}

TEST_F(WalletTest, TheOfflineCatchUpRunsAtLoadAndRidesOnTheNextSave) {
    run->Profile().energyAmount = 20;
    run->Profile().energyRefillTime = run->Clock().Now();
    run->Player().SaveGame();
    const engine::DateTime refill = run->Clock().Now();
    // Ends the first run before a second one opens the same folder, as a restart of the game
    // would. The economy pointer from SetUp belongs to the ended run and is not used after this.
    run.reset();
    ProgressionTestRun later(folder.Path(),
                             engine::DateTime(2024, 3, 10, 9, 35, 30, engine::DateTimeKind::Utc));
    later.PlaceManagers(false);
    EXPECT_EQ(later.Profile().energyAmount, 23);  // 330 s late: 2.75 periods
    EXPECT_EQ(later.Profile().energyRefillTime, refill.AddSeconds(330 + 120));
    // Loading has raised the energy to 23 in memory only; the file keeps 20 until something saves.
    EXPECT_EQ(later.SavedJson()["playerData"]["energyAmount"], 20);
}

}  // namespace
}  // namespace Brisolo::Managers
