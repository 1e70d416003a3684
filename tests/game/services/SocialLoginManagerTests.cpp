#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalSocialLoginClient.h"
#include "game/services/social/SocialLoginManager.h"
#include "tests/support/Harness.h"

namespace Brisolo::Services {
namespace {

// A social network that answers a login later, with the answer the test gives.
class PendingClient final : public ISocialLoginClient {
public:
    bool IsLogged() const override { return logged; }
    void LogIn(std::function<void(bool)> result) override { pending = std::move(result); }
    void LogOut() override {
        logged = false;
        ++logOuts;
    }
    void Answer(bool success) {
        logged = success;
        auto result = std::move(pending);
        pending = nullptr;
        result(success);
    }
    bool logged = false;
    int logOuts = 0;
    std::function<void(bool)> pending;
};

class SocialLoginManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ServiceClients::Of(harness.Engine()).socialLogin = client; }
    SocialLoginManager::ActionCallback Record() {
        return [this](bool loggedIn) { answers.push_back(loggedIn); };
    }

    test_support::Harness harness;
    std::shared_ptr<PendingClient> client = std::make_shared<PendingClient>();
    std::vector<bool> answers;
};

TEST_F(SocialLoginManagerTest, ALoginReportsItsResultToItsCallbackAndAFailureReportsFalse) {
    SocialLoginManager* manager = SocialLoginManager::GetInstance();
    EXPECT_EQ(SocialLoginManager::GetInstance(), manager) << "one manager for the run";
    manager->LogIn(Record());
    ASSERT_TRUE(client->pending);
    EXPECT_TRUE(answers.empty()) << "nothing is reported before the network answers";
    client->Answer(false);
    manager->LogIn(Record());
    client->Answer(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(manager->IsLogged());
}

TEST_F(SocialLoginManagerTest, LogInWhileLoggedInLogsOutAndLikeReportsToTheLastLogInsCallback) {
    SocialLoginManager* manager = SocialLoginManager::GetInstance();
    manager->LogIn(Record());
    client->Answer(true);
    manager->LogIn(Record());
    EXPECT_EQ(client->logOuts, 1);
    EXPECT_FALSE(manager->IsLogged());
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    manager->Like();  // logged out: logs in again, reporting to the first LogIn's callback
    ASSERT_TRUE(client->pending);
    client->Answer(true);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    manager->Like();  // logged in: logs out without a report
    EXPECT_EQ(client->logOuts, 2);
    EXPECT_EQ(answers.size(), 3u);
}

TEST(LocalSocialLoginTest, TheLocalClientReportsNobodyLoggedIn) {
    test_support::Harness harness;
    ServiceClients::Of(harness.Engine()).socialLogin = std::make_shared<LocalSocialLoginClient>();
    std::vector<bool> answers;
    SocialLoginManager::GetInstance()->LogIn([&](bool loggedIn) { answers.push_back(loggedIn); });
    EXPECT_FALSE(SocialLoginManager::GetInstance()->IsLogged());
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
}  // namespace Brisolo::Services
