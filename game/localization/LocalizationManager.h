#pragma once
// The current language and its text table. When it wakes it picks the language (the stored choice when
// the game has a table for it, else the device's language when supported, else English), loads that
// language's table from the asset catalog and then tells every registered label to refresh. A pick in
// the language picker stores the choice ("languageCode"), loads the new table and refreshes again.
// When no table has loaded yet and the chosen one cannot be read, the device's language and then
// English are shown instead, so the labels are never all empty.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/render/text/TextSystem.h"
#include "game/frame/SingletonInstance.h"
#include "game/localization/LocalizationData.h"
#include "game/localization/LocalizationSubject.h"
#include "game/localization/LocalizationText.h"

namespace Brisolo::LocalizationSystem {

class LocalizationManager : public SingletonInstance<LocalizationManager> {
    ENGINE_COMPONENT(LocalizationManager, engine::Component)
public:
    static constexpr int kEnglish = static_cast<int>(engine::SystemLanguage::English);

    // The languages this build ships a table for (assets/localization/, catalog "localization/<code>"):
    // what a manager offers unless its scene authors another list.
    static std::vector<LocalizationData> ShippedLanguages();

    // Authored: the font localized labels switch to, and one entry per language with a table.
    std::string defaultFontAsset{engine::TextSystem::kDefaultFamily};
    std::vector<LocalizationData> supportedLanguages = ShippedLanguages();

    void VisitFields(engine::FieldVisitor& visitor) override;

    // The current table's text for `key`, adjusted for display; "" when the key (or any table) is missing.
    std::string GetTextByKey(const std::string& key) const;
    // The player picked a language: stores it, loads its table and relabels the settings button.
    // A number without a table is refused (logged), so the stored choice always has one.
    void ChangeLanguage(int newLanguage);
    // Tells every observer to refresh.
    void ChangeLanguage();
    // The supported entry of the current language; none only when nothing is supported at all.
    std::optional<LocalizationData> GetCurrentLocalizationData() const;
    // The device's language when a table exists for it, else English.
    int GetSystemLanguage() const;
    // The table address of the first supported entry with that number.
    std::optional<std::string> GetSystemLanguageAsset(int systemLanguageId) const;
    bool IsSupported(int systemLanguageId) const;
    // Loads the table at `reference` and, on success, makes it the current one in a single step; on
    // failure (missing asset, not a table, a duplicate key) the current table stays. Completes on a
    // later frame. Only the latest load may replace the table.
    engine::AsyncOperationPtr LoadJsonTable(const std::string& reference);

    void AddLocalizationObserver(ILocalizationObserver* observer);
    void RemoveLocalizationObserver(ILocalizationObserver* observer);

    // Sets the number without loading anything.
    int Language() const { return language; }
    void SetLanguage(int value) { language = value; }
    const TextTable& LocalizationList() const { return localizationDictionary; }
    const std::vector<LocalizationData>& SupportedLanguages() const { return supportedLanguages; }
    const std::string& GetFontAsset() const { return defaultFontAsset; }
    const LocalizationSubject& Subject() const { return localizationSubject; }

protected:
    void OnInitialize() override;

private:
    int ChooseStartLanguage() const;
    void StartLoading();
    engine::Routine LoadRoutine(int languageToLoad);
    // The device's language, else English: the next one to try when `failedLanguage` has no readable
    // table (English itself has none after it).
    int FallbackFor(int failedLanguage) const;
    void RelabelSettingsButton();

    int language = kEnglish;
    LocalizationSubject localizationSubject;
    TextTable localizationDictionary;
    engine::RoutineHandle loading_;
    unsigned loadGeneration_ = 0;
};

}  // namespace Brisolo::LocalizationSystem
