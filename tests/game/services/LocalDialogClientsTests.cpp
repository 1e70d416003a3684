/*
 * Drives the local social login and review clients through their managers, as the game does, and
 * answers them by button, by script, by destroying the dialog or by giving a layout that cannot be
 * shown. The fixtures put a client into the engine's ServiceClients, the managers start the
 * request, and the client either opens a dialog or takes a queued scripted answer. Frames are
 * stepped between an action and its check, because dialogs open and close over frames. Results are
 * read from the callbacks, the manager's state and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalReviewClient.h"
#include "game/services/clients/local/LocalReviewDialog.h"
#include "game/services/clients/local/LocalSocialLoginClient.h"
#include "game/services/clients/local/LocalSocialLoginDialog.h"
#include "game/services/review/DeviceReviewManager.h"
#include "game/services/social/SocialLoginManager.h"
#include "tests/game/save/SaveTestProfile.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingUrlOpener.h"

namespace Brisolo::Services {
namespace {

using Managers::save_test::LogLines;

// ---- the social login dialog

class LocalSocialDialogTest : public ::testing::Test {
protected:
    // Replaces any client installed before, so a test can call it again with other options. The
    // client is held both here and in ServiceClients, and both have to let go before it is
    // destroyed.
    LocalSocialLoginClient& Install(LocalSocialLoginClient::Options options = {}) {
        client = std::make_shared<LocalSocialLoginClient>(harness.Engine(), std::move(options));
        client->SetAsksPlayer(true);
        ServiceClients::Of(harness.Engine()).socialLogin = client;
        harness.Step();  // places the scripts' handle
        return *client;
    }
    // Appends the login's result to answers, so the vector's length also shows how often the
    // callback ran. With an owner given, the callback is tied to that component's life.
    void LogIn(engine::Component* owner = nullptr) {
        SocialLoginManager::GetInstance()->LogIn([this](bool loggedIn) { answers.push_back(loggedIn); },
                                                 owner);
        harness.Step();
    }

    // Declared before the harness: a dialog still open answers while the engine tears down.
    std::vector<bool> answers;
    // Also declared before the harness, so it exists for the harness's whole life.
    LogLines log;
    test_support::Harness harness;
    std::shared_ptr<LocalSocialLoginClient> client;
};

TEST_F(LocalSocialDialogTest, TheDialogAsksThePlayerAndItsButtonsAnswerTheLogin) {
    Install();
    LogIn();
    LocalSocialLoginDialog* dialog = client->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->accountText->text().find("Chef Marlo"), std::string::npos);
    EXPECT_TRUE(answers.empty()) << "nothing is reported before the player answers";

    // Both clicks happen before a frame is stepped, while the dialog object still exists. The
    // single entry in answers below proves that the second one is ignored. After the steps the raw
    // dialog pointer must not be used again.
    dialog->confirmButton->Click();
    dialog->confirmButton->Click();  // a second click on the closing dialog answers nothing more
    harness.Step(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(SocialLoginManager::GetInstance()->IsLogged());
    EXPECT_EQ(client->Dialog(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Login Completed."), 1);

    SocialLoginManager::GetInstance()->Like();  // logs out without a dialog
    EXPECT_FALSE(SocialLoginManager::GetInstance()->IsLogged());
    // The logout makes this a fresh login, which asks again. Its refusal is appended to the
    // earlier success, giving {true, false}.
    LogIn();
    ASSERT_NE(client->Dialog(), nullptr);
    client->Dialog()->cancelButton->Click();
    harness.Step(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(SocialLoginManager::GetInstance()->IsLogged());
}

TEST_F(LocalSocialDialogTest, ScriptedAnswersComeFirstAndADialogTakenAwayCountsAsCancelled) {
    Install();
    // The queued answer is used by the next login only; the one after it opens the dialog although
    // nothing else was changed.
    EXPECT_EQ(harness.Call("LocalSocialAnswers.Next", std::string("fail")), "");
    LogIn();  // answered by the script: no dialog
    EXPECT_EQ(client->Dialog(), nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});

    LogIn();
    ASSERT_NE(client->Dialog(), nullptr);
    LogIn();  // a second login while the dialog waits is refused
    // The second entry is the refusal of the new login. The first dialog stays open and still owes
    // its own answer, which arrives as the third entry once its object is destroyed.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "another login is waiting"), 1);
    harness.Engine().Destroy(&client->Dialog()->gameObject());
    harness.Step(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(client->IsLogged());
}

TEST_F(LocalSocialDialogTest, ALoginAnsweredAfterItsScreenIsGoneLogsInButCallsNobody) {
    Install();
    engine::SceneObject& screen = harness.Engine().CreateObject("screen");
    // The Text component serves merely as an owner that can be destroyed together with its screen.
    LogIn(screen.AddComponent<engine::Text>());
    ASSERT_NE(client->Dialog(), nullptr);
    harness.Engine().Destroy(&screen);
    harness.Step();
    // The dialog does not belong to the screen and outlives it. Confirming it still changes the
    // client's login state, while the callback is dropped because its owner is gone.
    client->Dialog()->Confirm();
    harness.Step();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(client->IsLogged());
}

TEST_F(LocalSocialDialogTest, AMissingDialogLayoutFailsTheLoginAndAGoneClientIsNotCalled) {
    // The second option is the path of the dialog's layout. A path that cannot be loaded ends the
    // login as failed, so the caller is not left waiting.
    Install({"Chef Marlo", "ui/NoSuchDialog"});
    LogIn();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the login dialog cannot be shown"), 1);

    Install();
    LogIn();
    ASSERT_NE(client->Dialog(), nullptr);
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a raw
    // pointer could not.
    engine::Ref<LocalSocialLoginDialog> dialog(client->Dialog());
    client.reset();  // its dialog goes with it, unanswered
    // The registry shares ownership of the client, so resetting the fixture's pointer alone would
    // keep it alive along with its dialog.
    ServiceClients::Of(harness.Engine()).socialLogin.reset();
    harness.Step(2);
    EXPECT_FALSE(dialog);
    // The one entry is the failure from the first half of the test; the abandoned login added
    // none.
    EXPECT_EQ(answers.size(), 1u);
}

// ---- the review dialog

class LocalReviewDialogTest : public ::testing::Test {
protected:
    // Installs the client without switching on the dialog; tests that want one call SetAsksPlayer
    // themselves. The recording opener takes the place of the engine's, so an attempt to open a
    // page would be seen in its list.
    void SetUp() override {
        client = std::make_shared<LocalReviewClient>(harness.Engine());
        ServiceClients::Of(harness.Engine()).review = client;
        harness.Engine().SetService<engine::UrlOpener>(opener);
        harness.Step();
    }
    // Starts the flow through the manager and steps one frame, after which a dialog, if there is
    // to be one, can be fetched from the client.
    DeviceReviewManager& Press() {
        DeviceReviewManager* review = DeviceReviewManager::GetInstance();
        review->CheckDateIAR();
        harness.Step();
        return *review;
    }

    LogLines log;
    test_support::Harness harness;
    std::shared_ptr<LocalReviewClient> client;
    std::shared_ptr<test_support::RecordingUrlOpener> opener =
        std::make_shared<test_support::RecordingUrlOpener>();
};

TEST_F(LocalReviewDialogTest, TheDialogTakesAStarRatingBeforeItCanBeSent) {
    client->SetAsksPlayer(true);
    DeviceReviewManager& review = Press();
    LocalReviewDialog* dialog = client->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(review.inRequest) << "the flow waits for the player";
    EXPECT_FALSE(dialog->confirmButton->interactable) << "no star chosen yet";

    // Collects the row's children so that they can be addressed by position, from 0 for one star
    // to 4 for five stars.
    const std::vector<engine::SceneObject*> stars = [&] {
        std::vector<engine::SceneObject*> found;
        for (const auto& star : dialog->starsRow->Children()) found.push_back(star.get());
        return found;
    }();
    ASSERT_EQ(stars.size(), 5u);
    // Index 3 is the fourth star, so the rating is 4. Stars up to the chosen one are filled: index
    // 3 is on and index 4, just past the choice, is off.
    stars[3]->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(dialog->Stars(), 4);
    EXPECT_TRUE(stars[3]->FindChild("Filled")->activeSelf());
    EXPECT_FALSE(stars[4]->FindChild("Filled")->activeSelf());
    EXPECT_TRUE(dialog->confirmButton->interactable);

    dialog->confirmButton->Click();
    harness.Step(2);
    EXPECT_EQ(client->Dialog(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "In-app review (local-review-1): rated 4 of 5 stars"), 1);
    // The request is not over at the moment the dialog closes; the manager may hold inRequest for
    // about a second more, so time has to run before the check.
    harness.RunFor(1.1);
    EXPECT_FALSE(review.inRequest);
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(LocalReviewDialogTest, NotNowAndADialogTakenAwayEndTheFlowUnrated) {
    client->SetAsksPlayer(true);
    // Both rounds have to end alike: the first presses the cancel button, the second destroys the
    // dialog object.
    for (bool takenAway : {false, true}) {
        SCOPED_TRACE(takenAway);
        DeviceReviewManager& review = Press();
        ASSERT_NE(client->Dialog(), nullptr);
        if (takenAway)
            harness.Engine().Destroy(&client->Dialog()->gameObject());
        else
            client->Dialog()->cancelButton->Click();
        harness.Step(2);
        harness.RunFor(1.1);
        EXPECT_FALSE(review.inRequest);
        // The manager keeps this key in the stored settings. Removing it stops one round's request
        // from influencing the next Press.
        harness.Engine().Service<engine::StoredSettings>()->DeleteKey(DeviceReviewManager::LastOpenIARKey);
    }
    // Counted after the loop: one line from each of the two rounds.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "closed without rating"), 2);
}

TEST_F(LocalReviewDialogTest, ScriptedAnswersPlayTheFlowWithoutADialog) {
    struct Case {
        const char* answer;
        const char* logged;
        bool error;
    };
    const Case cases[] = {{"rate", "rated 5 of 5 stars", false},
                          {"later", "closed without rating", false},
                          {"fail", LocalReviewClient::RequestFailedError, true}};
    // The dialog is switched on to show that a queued answer takes precedence over it.
    client->SetAsksPlayer(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        harness.Engine().Service<engine::StoredSettings>()->DeleteKey(DeviceReviewManager::LastOpenIARKey);
        EXPECT_EQ(harness.Call("LocalReviewAnswers.Next", std::string(c.answer)), "");
        DeviceReviewManager& review = Press();
        EXPECT_EQ(client->Dialog(), nullptr);
        EXPECT_EQ(log.Count(c.error ? engine::LogLevel::Error : engine::LogLevel::Info, c.logged), 1);
        // For "rate" and "later" the flow is still running after the one frame of Press and ends
        // within the next 1.1 seconds. For "fail" it is already over.
        EXPECT_EQ(review.inRequest, !c.error) << "an error frees the button at once";
        harness.RunFor(1.1);
        EXPECT_FALSE(review.inRequest);
    }
    // Without a queued answer or a window nobody is asked: the flow ends unrated.
    client->SetAsksPlayer(false);
    harness.Engine().Service<engine::StoredSettings>()->DeleteKey(DeviceReviewManager::LastOpenIARKey);
    Press();
    EXPECT_EQ(client->Dialog(), nullptr);
    // The first of the two lines came from the "later" case, the second from this last press.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "closed without rating"), 2);
}

// Uses no fixture, since the fixture's SetUp installs a client with default options.
TEST(LocalReviewDialogMissingTest, ADialogThatCannotBeShownIsALaunchErrorThatFreesTheButton) {
    LogLines log;
    test_support::Harness harness;
    auto client =
        std::make_shared<LocalReviewClient>(harness.Engine(), LocalReviewClient::Options{"ui/NoSuchDialog"});
    client->SetAsksPlayer(true);
    ServiceClients::Of(harness.Engine()).review = client;
    DeviceReviewManager* review = DeviceReviewManager::GetInstance();
    review->CheckDateIAR();
    // Checked without stepping a frame: the failure is reported inside CheckDateIAR, so the button
    // is free when that call returns.
    EXPECT_FALSE(review->inRequest);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, LocalReviewClient::DialogFailedError), 1);
}

}  // namespace
}  // namespace Brisolo::Services
