/*
 * Picks the language, loads its text table and tells the registered labels when the table is
 * ready. Both the start and a language change go through StartLoading, whose routine waits for
 * LoadJsonTable to replace the dictionary and then notifies the observers. A failed load leaves
 * the previous table in use; if there is none, the routine tries a fallback language. A generation
 * counter keeps a slow, older load from overwriting a newer choice.
 */
#include "game/localization/LocalizationManager.h"

#include <algorithm>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceLanguage.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/NumberStyle.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/tasks/TaskExtensions.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::LocalizationSystem {

ENGINE_REGISTER_COMPONENT(LocalizationManager) {
    type.Method("ChangeLanguage",
                static_cast<void (LocalizationManager::*)(int)>(&LocalizationManager::ChangeLanguage));
}

namespace {

engine::StoredSettings* Settings() {
    return engine::Engine::Current().Service<engine::StoredSettings>();
}

using TextHandle = engine::AsyncHandle<std::shared_ptr<const std::string>>;

}  // namespace

std::vector<LocalizationData> LocalizationManager::ShippedLanguages() {
    using engine::SystemLanguage;
    return {
        {static_cast<int>(SystemLanguage::English), "localization/en"},
        {static_cast<int>(SystemLanguage::Portuguese), "localization/pt"},
        {static_cast<int>(SystemLanguage::Spanish), "localization/es"},
        {static_cast<int>(SystemLanguage::French), "localization/fr"},
    };
}

void LocalizationManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("defaultFontAsset", defaultFontAsset);
    visitor.Field("supportedLanguages", supportedLanguages);
}

void LocalizationManager::OnInitialize() {
    if (!IsTheInstance()) return;  // a duplicate goes at the end of the frame; it must not load anything
    // Must come before the loop below, because a fresh subject has no observers and would drop
    // those just added.
    localizationSubject = LocalizationSubject();
    // Labels that started while no manager was there (a scene loaded ahead of the one holding the
    // manager) registered nowhere and would never show their text; the others register as they start.
    for (LocalizationComponent* label :
         engine::Engine::Current().FindObjectsOfType<LocalizationComponent>()) {
        if (label->HasStarted()) AddLocalizationObserver(label);
    }
    localizationDictionary.clear();
    language = ChooseStartLanguage();
    StartLoading();
}

// Tries the stored choice, then the device's language, then English, then the first table listed.
// With the shipped list, a stored French wins on a Spanish device; without a stored value that
// device gets Spanish, and a German one gets English.
int LocalizationManager::ChooseStartLanguage() const {
    if (engine::StoredSettings* settings = Settings();
        settings && settings->HasKey(GameConstants::LANGUAGE_CODE)) {
        const int stored = settings->GetInt(GameConstants::LANGUAGE_CODE, kEnglish);
        if (IsSupported(stored)) return stored;
        engine::Log::Warning("The stored language {} has no text table; the device's language is used",
                             stored);
    }
    const int chosen = GetSystemLanguage();
    if (IsSupported(chosen) || supportedLanguages.empty()) return chosen;
    // English is the fallback every build must ship; without it, any table beats empty labels.
    engine::Log::Error("English has no text table; {} is shown instead",
                       supportedLanguages.front().systemLanguage);
    return supportedLanguages.front().systemLanguage;
}

// Tells only that the language is listed; its table may still fail to load.
bool LocalizationManager::IsSupported(int systemLanguageId) const {
    return GetSystemLanguageAsset(systemLanguageId).has_value();
}

int LocalizationManager::GetSystemLanguage() const {
    const auto* device = engine::Engine::Current().Service<engine::DeviceLanguage>();
    const int deviceLanguage =
        static_cast<int>(device ? device->Language() : engine::SystemLanguage::Unknown);
    // English is returned without a check that it has a table, so ChooseStartLanguage tests the
    // result again.
    return IsSupported(deviceLanguage) ? deviceLanguage : kEnglish;
}

std::optional<std::string> LocalizationManager::GetSystemLanguageAsset(int systemLanguageId) const {
    auto it = std::find_if(
        supportedLanguages.begin(), supportedLanguages.end(),
        [systemLanguageId](const LocalizationData& data) { return data.systemLanguage == systemLanguageId; });
    if (it == supportedLanguages.end()) return std::nullopt;
    return it->localizationReference;
}

std::optional<LocalizationData> LocalizationManager::GetCurrentLocalizationData() const {
    auto it = std::find_if(supportedLanguages.begin(), supportedLanguages.end(),
                           [this](const LocalizationData& data) { return data.systemLanguage == language; });
    if (it == supportedLanguages.end()) return std::nullopt;
    return *it;
}

std::string LocalizationManager::GetTextByKey(const std::string& key) const {
    auto it = localizationDictionary.find(key);
    // An unknown key gives an empty string, which callers cannot tell from an entry whose text is
    // empty.
    if (it == localizationDictionary.end()) return "";
    return LocalizationText::AdjustTableText(it->second);
}

void LocalizationManager::ChangeLanguage(int newLanguage) {
    engine::Log::Info("Changing language:{}", newLanguage);
    // Refused before anything is stored, so an unlisted language cannot become the choice read at
    // the next start.
    if (!IsSupported(newLanguage)) {
        engine::Log::Error("Language {} has no text table; the language stays {}", newLanguage, language);
        return;
    }
    if (engine::StoredSettings* settings = Settings()) {
        settings->SetInt(GameConstants::LANGUAGE_CODE, newLanguage);
        language = settings->GetInt(GameConstants::LANGUAGE_CODE, newLanguage);
    } else {
        language = newLanguage;
    }
    StartLoading();
    RelabelSettingsButton();
}

// Unlike the overload with a number, this loads nothing: it only has the observers refresh from
// the table already in the dictionary.
void LocalizationManager::ChangeLanguage() {
    localizationSubject.Notify();
}

void LocalizationManager::StartLoading() {
    // A newer choice replaces a load still under way.
    if (loading_) StopRoutine(loading_);
    loading_ = StartRoutine(LoadRoutine(language));
}

engine::Routine LocalizationManager::LoadRoutine(int languageToLoad) {
    engine::AsyncOperationPtr task = LoadJsonTable(GetSystemLanguageAsset(languageToLoad).value_or(""));
    bool failed = false;
    try {
        co_await TaskExtensions::AsIEnumerator(task);
    } catch (const engine::AsyncFailure& failure) {
        engine::Log::Error("The text table of language {} did not load: {}", languageToLoad, failure.what());
        failed = true;
    }
    // Cleared before the fallback below calls StartLoading, which would otherwise stop the very
    // routine that is running.
    loading_ = {};
    if (!failed) {
        // Set before the observers are notified, so numbers they format while refreshing already
        // follow the new language.
        NumberStyle::SetLanguage(languageToLoad);
        ChangeLanguage();
        co_return;
    }
    // With no table at all every label would stay empty: show the fallback language instead, without
    // touching the stored choice.
    if (!localizationDictionary.empty()) co_return;
    const int fallback = FallbackFor(languageToLoad);
    if (fallback == languageToLoad) co_return;
    engine::Log::Warning("Showing language {} until language {} has a readable table", fallback,
                         languageToLoad);
    language = fallback;
    StartLoading();
}

// Each failure moves one step towards English. On a French device with Spanish chosen, a failed
// Spanish table leads to French, a failed French one to English, and a failed English one returns
// English again, which LoadRoutine takes as the signal to stop.
int LocalizationManager::FallbackFor(int failedLanguage) const {
    if (failedLanguage == kEnglish) return kEnglish;  // the end of the line
    const int device = GetSystemLanguage();
    return device != failedLanguage ? device : kEnglish;
}

// The returned operation ends in success only once the dictionary holds the new table. With no
// reference or no catalog it comes back already failed, so the caller handles that like a failed
// load.
engine::AsyncOperationPtr LocalizationManager::LoadJsonTable(const std::string& reference) {
    auto task = std::make_shared<engine::AsyncOperation>();
    auto* catalog = engine::Engine::Current().Service<engine::AssetCatalog>();
    if (reference.empty() || !catalog) {
        task->Fail(reference.empty() ? "no text table is named" : "there is no asset catalog");
        return task;
    }
    // If load 1 is still running when load 2 starts, the counter reads 2, and load 1 sees the
    // mismatch on completion and fails without touching the dictionary.
    const unsigned generation = ++loadGeneration_;
    TextHandle load = catalog->LoadAsync<std::string>(reference);
    // The callback is held by the load itself, so a strong handle in it would form a cycle that
    // keeps the load alive.
    std::weak_ptr<engine::AsyncResult<std::shared_ptr<const std::string>>> weakLoad = load;
    engine::Ref<LocalizationManager> self(this);
    load->OnCompleted([self, task, weakLoad, generation, reference](engine::AsyncOperation& done) {
        TextHandle finished = weakLoad.lock();
        if (!done.Succeeded() || !finished) {
            task->Fail(reference + ": " + done.Error());
        } else if (!self || self->loadGeneration_ != generation) {
            task->Fail(reference + ": a newer language was chosen meanwhile");
        } else if (engine::Result<TextTable> table = LocalizationText::ParseTable(*finished->Result());
                   !table) {
            task->Fail(reference + ": " + table.Error());
        } else {
            // Replaced only after the whole table has parsed, so a broken table leaves the old
            // texts in place.
            self->localizationDictionary = std::move(table).Value();
            task->Succeed();
        }
        // The asset is released on failure and for outdated loads as well. The engine is looked up
        // again because it may be gone by the time the callback runs.
        if (auto* owner = engine::Engine::CurrentOrNull(); owner && finished) {
            if (auto* assets = owner->Service<engine::AssetCatalog>()) assets->Release(finished);
        }
    });
    return task;
}

void LocalizationManager::AddLocalizationObserver(ILocalizationObserver* observer) {
    localizationSubject.AddObserver(observer);
}

void LocalizationManager::RemoveLocalizationObserver(ILocalizationObserver* observer) {
    localizationSubject.RemoveObserver(observer);
}

void LocalizationManager::RelabelSettingsButton() {
    // The settings screen belongs to the hub; it is reached by name so this system needs none of it.
    const engine::TypeInfo* settingsType =
        engine::ComponentRegistry::Instance().Find("SettingsViewController");
    if (!settingsType) return;
    if (engine::Component* settings = engine::Engine::Current().FindComponentByType(*settingsType, true)) {
        // The type and method are found by their registered names, so renaming either one must be
        // matched here. If the type is not registered or no such component exists, nothing
        // happens.
        settings->CallMethod("SetLocalizationButtonText");
    }
}

}  // namespace Brisolo::LocalizationSystem
