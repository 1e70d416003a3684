/*
 * Schedules notifications with LocalNotificationClient, moves the harness clock and checks what is
 * still scheduled and which banner is on screen. The schedule lives in a file in the harness's
 * data directory, so a further client made by Client() plays the part of a later start of the game
 * and shows what was really saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "game/services/clients/local/LocalNotificationBanner.h"
#include "game/services/clients/local/LocalNotificationClient.h"
#include "tests/support/Harness.h"

namespace Brisolo::Services {
namespace {

class LocalNotificationTest : public ::testing::Test {
protected:
    std::unique_ptr<LocalNotificationClient> Client() {
        return std::make_unique<LocalNotificationClient>(harness.Engine(), harness.DataDir(),
                                                         harness.Clock());
    }
    LocalNotificationBanner* Banner() { return harness.Engine().FindObjectOfType<LocalNotificationBanner>(); }
    std::filesystem::path File() const { return harness.DataDir() / LocalNotificationClient::FileName; }

    test_support::Harness harness;
};

TEST_F(LocalNotificationTest, ANotificationIsKeptUntilItsTimeAndThenShownOnce) {
    auto client = Client();
    client->SendNotification("Upgrade finished", "The oven is ready", 90, 5);
    ASSERT_EQ(client->Scheduled().size(), 1u);
    // The harness clock starts at 09:00:00 UTC; 90 minutes and 5 seconds later is 10:30:05.
    EXPECT_EQ(client->Scheduled()[0].fireTimeUtc, "2026-03-04T10:30:05");
    EXPECT_EQ(client->Scheduled()[0].channel, "upgrades_chanel");

    // Released first, because assigning directly would construct the new client while the old one
    // still existed.
    client.reset();
    client = Client();  // a later start reads what is still scheduled
    ASSERT_EQ(client->Scheduled().size(), 1u);
    harness.RunFor(60);
    EXPECT_EQ(Banner(), nullptr);

    // This step alone reaches 10:30:00, five seconds short. Together with the 60 seconds run
    // before, the clock passes 10:30:05.
    harness.Clock().Advance(90 * 60);
    harness.Step(2);
    EXPECT_TRUE(client->Scheduled().empty());
    LocalNotificationBanner* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->titleText->text(), "Upgrade finished");
    EXPECT_EQ(banner->bodyText->text(), "The oven is ready");
    // A further client reads the file again, so this proves that the entry was removed there and
    // not just in memory.
    EXPECT_TRUE(Client()->Scheduled().empty()) << "a shown notification is not shown again";
}

TEST_F(LocalNotificationTest, NoTimeLeftFiresAtOnce) {
    auto client = Client();
    client->SendNotification("Upgrade finished", "Now", 0, 0);
    // The entry is still listed right after the call; it fires in the frames stepped next, not
    // inside SendNotification.
    EXPECT_EQ(client->Scheduled()[0].fireTimeUtc, "2026-03-04T09:00:00");
    harness.Step(2);
    EXPECT_TRUE(client->Scheduled().empty());
    EXPECT_NE(Banner(), nullptr);
}

TEST_F(LocalNotificationTest, ADamagedFileIsMovedAsideAndSchedulingStartsEmpty) {
    { std::ofstream(File()) << "{ not json"; }
    // The stream above is closed by its own braces, so the broken text is on disk before this
    // client reads it.
    auto client = Client();
    EXPECT_TRUE(client->Scheduled().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
    client->SendNotification("Upgrade finished", "Later", 5, 0);
    // Read back by a second client: after the damaged file has gone, the new schedule is saved
    // under the usual name.
    EXPECT_EQ(Client()->Scheduled().size(), 1u);
}

}  // namespace
}  // namespace Brisolo::Services
