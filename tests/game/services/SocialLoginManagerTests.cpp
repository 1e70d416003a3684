/*
 * Tests the social login manager against a client whose answer the test holds back, and then
 * against the local client driven by script calls. A login passes through the manager to the
 * client, which keeps the result callback; answering it reports true or false to the caller's
 * callback. The fixture collects these reports in order, so a test can check both their values and
 * that none came too early or too often. The client has to be installed before the manager is
 * first used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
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
    // Only stores the request. Nothing is reported until the test calls Answer, which leaves room
    // to check or destroy things in between.
    void LogIn(const std::vector<std::string>& asked,
               std::function<void(const SocialLoginResult&)> result) override {
        permissions = asked;
        pending = std::move(result);
    }
    void LogOut() override {
        logged = false;
        ++logOuts;
    }
    void Answer(const SocialLoginResult& result) {
        // The state is set before the callback runs, so a manager that asks IsLogged from inside
        // it sees the new state. A token alone is not enough: {"t", "", true} was cancelled and
        // leaves this false.
        logged = !result.accessToken.empty() && result.error.empty() && !result.cancelled;
        // The callback is taken out and the member cleared before the call, so a login started
        // from inside the callback can store its own without losing it.
        auto answer = std::move(pending);
        pending = nullptr;
        answer(result);
    }
    void Answer(bool success) {
        // Failure here is an empty token with neither an error nor a cancel, the plainest result
        // that does not count as logged in.
        Answer(success ? SocialLoginResult{"token", "", false} : SocialLoginResult{"", "", false});
    }
    bool logged = false;
    int logOuts = 0;
    std::vector<std::string> permissions;
    std::function<void(const SocialLoginResult&)> pending;
};

class SocialLoginManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ServiceClients::Of(harness.Engine()).socialLogin = client; }
    // The callback writes into the fixture, so it must not be called after the test has ended.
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
    // Guards the Answer below, since calling an empty std::function throws.
    ASSERT_TRUE(client->pending);
    EXPECT_EQ(client->permissions, std::vector<std::string>{"public_profile"});
    EXPECT_TRUE(answers.empty()) << "nothing is reported before the network answers";
    client->Answer(false);
    manager->LogIn(Record());
    client->Answer(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(manager->IsLogged());
}

TEST_F(SocialLoginManagerTest, OnlyATokenWithoutErrorOrCancelCountsAsLoggedIn) {
    struct Case {
        const char* name;
        SocialLoginResult result;
        bool loggedIn;
    };
    const Case cases[] = {
        // token, error, cancelled
        {"token", {"t", "", false}, true},
        {"no token", {"", "", false}, false},
        {"cancelled with a token", {"t", "", true}, false},
        {"error with a token", {"t", "network down", false}, false},
        {"error", {"", "network down", false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // Each case has to start logged out. After the first case the client is logged in, and
        // another LogIn would log out instead of asking.
        client->logged = false;
        SocialLoginManager::GetInstance()->LogIn(Record());
        ASSERT_TRUE(client->pending);
        client->Answer(c.result);
        EXPECT_EQ(answers, std::vector<bool>{c.loggedIn});
    }
}

TEST_F(SocialLoginManagerTest, ACallbackWhoseOwnerIsGoneIsNotCalled) {
    engine::SceneObject& screen = harness.Engine().CreateObject("screen");
    engine::Text* owner = screen.AddComponent<engine::Text>();
    SocialLoginManager::GetInstance()->LogIn(Record(), owner);
    // The step completes the destruction, so the owner is really gone when the answer arrives.
    harness.Engine().Destroy(&screen);
    harness.Step();
    client->Answer(true);
    EXPECT_TRUE(answers.empty());
}

TEST_F(SocialLoginManagerTest, LogInWhileLoggedInLogsOutAndLikeReportsToTheLastLogInsCallback) {
    SocialLoginManager* manager = SocialLoginManager::GetInstance();
    manager->LogIn(Record());
    client->Answer(true);
    // No Answer is needed this time: logging out is immediate and reports false to the callback
    // given here.
    manager->LogIn(Record());
    EXPECT_EQ(client->logOuts, 1);
    EXPECT_FALSE(manager->IsLogged());
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    manager->Like();  // logged out: logs in again, reporting to the first LogIn's callback
    ASSERT_TRUE(client->pending);
    client->Answer(true);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    // The number of reports stays at three, which shows that logging out through Like is silent,
    // unlike logging out through LogIn.
    manager->Like();  // logged in: logs out without a report
    EXPECT_EQ(client->logOuts, 2);
    EXPECT_EQ(answers.size(), 3u);
}

TEST(LocalSocialLoginTest, TheLocalClientAnswersWhatTheScriptQueuedAndCancelsOtherwise) {
    test_support::Harness harness;
    auto client = std::make_shared<LocalSocialLoginClient>(harness.Engine());
    ServiceClients::Of(harness.Engine()).socialLogin = client;
    harness.Step();  // places the scripts' handle
    std::vector<bool> answers;
    auto record = [&](bool loggedIn) { answers.push_back(loggedIn); };
    SocialLoginManager* manager = SocialLoginManager::GetInstance();

    // Nothing is queued yet, so the client cancels, which gives the first false without a wait.
    manager->LogIn(record);
    EXPECT_FALSE(manager->IsLogged());
    // Answers are used up in the order they were queued. "fail" and "login" go in while "maybe" is
    // dropped, so the next two logins give false and then true. Had "maybe" taken a place, the
    // last login would not succeed.
    EXPECT_EQ(harness.Call("LocalSocialAnswers.Next", std::string("fail")), "");
    EXPECT_EQ(harness.Call("LocalSocialAnswers.Next", std::string("maybe")), "");  // logged, nothing queued
    EXPECT_EQ(harness.Call("LocalSocialAnswers.Next", std::string("login")), "");
    manager->LogIn(record);
    EXPECT_FALSE(manager->IsLogged());
    manager->LogIn(record);
    EXPECT_TRUE(manager->IsLogged());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace Brisolo::Services
