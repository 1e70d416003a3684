/*
 * Opens the settings screen in a small harness world and checks that what it shows agrees with
 * what it stores. The fixture sets up the audio and text managers before the screens, then opens
 * the settings through the view manager. Tests act on the view or its controller and, where the
 * effect takes time, run the harness before reading marks, labels, log lines or stored values. The
 * language labels are tested apart, without a world, because that lookup is static.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/device/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/language/SetLocalizationViewController.h"
#include "game/hub/settings/SettingsView.h"
#include "game/hub/settings/SettingsViewController.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/clients/local/LocalSocialLoginClient.h"
#include "tests/game/hub/OfferTestWorld.h"

namespace Brisolo::offers_test {
namespace {

using engine::SystemLanguage;
using UI::SettingsView;
using UI::SettingsViewController;

// The controller and the stored settings take a language as a plain int, so the conversion is kept
// in one place.
constexpr int Number(SystemLanguage language) {
    return static_cast<int>(language);
}

// German and Unknown stand for languages without a label: the lookup answers with an empty string
// for them instead of falling back to English.
TEST(SettingsLanguageLabelTest, EachLanguageIsLabelledInItsOwnWriting) {
    const struct {
        SystemLanguage language;
        const char* label;
    } cases[] = {{SystemLanguage::English, "EN"},
                 {SystemLanguage::Portuguese, "PT-BR"},
                 {SystemLanguage::Spanish, "ES"},
                 {SystemLanguage::French, "FR"},
                 {SystemLanguage::Dutch, "NL"},
                 {SystemLanguage::ChineseSimplified, "简体中文"},
                 {SystemLanguage::ChineseTraditional, "繁體中文"},
                 {SystemLanguage::German, ""},
                 {SystemLanguage::Unknown, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Number(c.language));
        EXPECT_EQ(SettingsViewController::LanguageLabel(Number(c.language)), c.label);
    }
}

// A fatal assertion cannot be used in a constructor, so a screen that fails to load leaves null
// pointers here. The switch test checks view before using it.
class SettingsScreenTest : public OfferWorld {
protected:
    SettingsScreenTest() {
        Place("prefabs/AudioManager");
        texts = Engine().CreateObject("Texts").AddComponent<LocalizationSystem::LocalizationManager>();
        // The managers get half a second of running time before either screen is placed.
        harness.RunFor(0.5);
        Place("ui/SetLocalization");
        settings = PlaceView<SettingsViewController>("ui/Settings");
        // The view is a component on the same object as its controller, so one placed layout
        // supplies both.
        view = settings ? settings->gameObject().GetComponent<SettingsView>() : nullptr;
        ViewManager::GetInstance()->OpenViewController<SettingsViewController>();
        harness.RunFor(0.6);
    }

    Managers::AudioManager& Audio() { return *Managers::AudioManager::GetInstance(); }
    // Looks the title up by its object name below viewContent, so renaming that child in the
    // layout breaks the tests. The string comes back with its bold tags, which the expected values
    // therefore include.
    std::string Title() {
        return settings->viewContent->FindChild("Title")->GetComponent<engine::Text>()->text();
    }

    LocalizationSystem::LocalizationManager* texts = nullptr;
    SettingsViewController* settings = nullptr;
    SettingsView* view = nullptr;
};

TEST_F(SettingsScreenTest, EachSwitchFlipsItsSoundSettingAndItsOffMark) {
    // The table below reads the marks through view, so a missing screen has to stop the test
    // before it is built.
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(settings->IsViewOpenned());
    // Ties a switch on the screen to the audio manager's answer and to its off mark. The mark must
    // be active exactly when the setting is off.
    struct Switch {
        const char* name;
        std::function<void()> toggle;
        std::function<bool()> enabled;
        engine::SceneObject* mark;
    };
    Managers::AudioManager& audio = Audio();
    const Switch switches[] = {
        {"effects", [this] { view->ToggleSFX(); }, [&audio] { return audio.GetSFXEnabled(); },
         view->disabledSFXImage.Get()},
        {"music", [this] { view->ToggleBGM(); }, [&audio] { return audio.GetBGMEnabled(); },
         view->disabledBGMImage.Get()},
        {"notifications", [this] { view->ToggleAlerts(); }, [&audio] { return audio.GetAlertsEnabled(); },
         view->disabledAlertsImage.Get()}};
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(s.mark, nullptr);
        ASSERT_TRUE(s.enabled());
        EXPECT_FALSE(s.mark->activeSelf());
        s.toggle();
        EXPECT_FALSE(s.enabled());
        EXPECT_TRUE(s.mark->activeSelf());
        // The second flip proves that the switch works both ways and puts the setting back on,
        // which the reopening check further down relies on for the effects mark.
        s.toggle();
        EXPECT_TRUE(s.enabled());
        EXPECT_FALSE(s.mark->activeSelf());
    }
    // The marks follow settings changed elsewhere when the screen opens again.
    Audio().SetBGMEnabled(false);
    // Music was turned off directly in the audio manager while the screen was open. After a close
    // and a reopening its mark must be on, while the untouched effects mark stays off, so the
    // marks are taken from the settings and not from the last toggle.
    view->CloseView();
    harness.RunFor(1.5);
    ViewManager::GetInstance()->OpenViewController<SettingsViewController>();
    harness.RunFor(0.6);
    EXPECT_TRUE(view->disabledBGMImage->activeSelf());
    EXPECT_FALSE(view->disabledSFXImage->activeSelf());
}

TEST_F(SettingsScreenTest, AnotherLanguageRelabelsTheOpenScreen) {
    EXPECT_EQ(Title(), "<b>Settings</b>");
    EXPECT_EQ(settings->LocalizationSetButtonText->text(), "EN");
    view->OpenLocalizationPopup();
    harness.RunFor(0.6);
    // The popup is only checked for opening. The language is then set through the controller, not
    // by a press in the popup.
    EXPECT_TRUE(
        ViewManager::GetInstance()->IsViewOpened<LocalizationSystem::SetLocalizationViewController>());

    settings->SetCurrentLocalization(Number(SystemLanguage::French));
    harness.RunFor(0.5);
    // Title and button label change without the settings being closed and opened again.
    EXPECT_EQ(Title(), "<b>Réglages</b>");
    EXPECT_EQ(settings->LocalizationSetButtonText->text(), "FR");
    EXPECT_EQ(view->gameVersionText->text(), "Version 0.1.001");  // the shipped version record
    // The choice is also stored as a number, under this key.
    EXPECT_EQ(Engine().Service<engine::StoredSettings>()->GetInt("languageCode"),
              Number(SystemLanguage::French));
}

TEST_F(SettingsScreenTest, TheVersionTextPadsTheLocalVersionToThreeDigits) {
    // The last number is padded with zeros to three digits and joined to the name by a dot: 7
    // after 1.4 gives 1.4.007.
    view->ShowVersion(GameVersionData{"", "1.4", 7});
    EXPECT_EQ(view->gameVersionText->text(), "Version 1.4.007");
    // The language change rewrites the word in front, so the view must put the text together again
    // from the version it was last given, not from the shipped record.
    settings->SetCurrentLocalization(Number(SystemLanguage::Portuguese));
    harness.RunFor(0.5);
    EXPECT_EQ(view->gameVersionText->text(), "Versão 1.4.007");  // the name stays through a language change
}

TEST_F(SettingsScreenTest, SocialLoginAsksTheClientAndTheInformationPanelOpensAndCloses) {
    // The client is put in place before the toggle. No answer is queued for it, so the login ends
    // as not logged in, which must be logged exactly once and must not open the information panel.
    Services::ServiceClients::Of(Engine()).socialLogin =
        std::make_shared<Services::LocalSocialLoginClient>(Engine());
    view->ToggleSocialLogin();
    harness.RunFor(0.5);
    EXPECT_EQ(lines.Count(engine::LogLevel::Info, "Settings: social login not logged in"), 1);
    EXPECT_FALSE(view->informationPopUp->activeSelf());
    view->OpenInformationPopUp();
    EXPECT_TRUE(view->informationPopUp->activeSelf());
    view->CloseInformationPopUp();
    EXPECT_FALSE(view->informationPopUp->activeSelf());
}

TEST_F(SettingsScreenTest, TheSocialButtonLogsInAndThenOutAndItsLabelSaysWhichComesNext) {
    // The test keeps its own pointer to the client so that it can queue answers and ask for the
    // login state behind the screen.
    auto client = std::make_shared<Services::LocalSocialLoginClient>(Engine());
    Services::ServiceClients::Of(Engine()).socialLogin = client;
    const engine::Text* label =
        view->socialLoginButton->gameObject().FindChild("Label")->GetComponent<engine::Text>();
    // One answer is enough: the first press uses it to log in, and the second press logs out
    // without needing another.
    client->QueueAnswer(Services::LocalSocialAnswer::LogIn);
    view->ToggleSocialLogin();
    harness.RunFor(0.5);
    EXPECT_EQ(lines.Count(engine::LogLevel::Info, "Settings: social login done"), 1);
    EXPECT_TRUE(client->IsLogged());
    // The words are searched for inside the label, so other text around them does not matter. The
    // label names the next action: once logged in, it offers to log out.
    EXPECT_NE(label->text().find("Log out"), std::string::npos) << label->text();

    view->ToggleSocialLogin();
    harness.RunFor(0.5);
    EXPECT_FALSE(client->IsLogged());
    EXPECT_EQ(lines.Count(engine::LogLevel::Info, "Settings: logged out of the social network"), 1);
    EXPECT_NE(label->text().find("Log in"), std::string::npos) << label->text();
}

}  // namespace
}  // namespace Brisolo::offers_test
