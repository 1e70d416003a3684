/*
 * Keeps the language button's short label and font in step with the localization manager. Opening
 * the screen goes through the view's Refresh, which calls back to SetLocalizationButtonText;
 * choosing a language goes through SetCurrentLocalization, which changes it in the manager first
 * and then relabels. The label is taken from the manager's current data, not from the number
 * passed in.
 */
#include "game/hub/settings/SettingsViewController.h"

#include "engine/core/Log.h"
#include "engine/device/SystemLanguage.h"
#include "game/hub/settings/SettingsView.h"
#include "game/localization/LocalizationManager.h"

namespace Brisolo::UI {
namespace {

using engine::SystemLanguage;

struct Label {
    SystemLanguage language;
    std::string_view text;
};

// Each in its own language and script.
constexpr Label kLabels[] = {
    {SystemLanguage::Dutch, "NL"},
    {SystemLanguage::English, "EN"},
    {SystemLanguage::French, "FR"},
    {SystemLanguage::Italian, "IT"},
    {SystemLanguage::Japanese, "日本語"},
    {SystemLanguage::Korean, "한국어"},
    {SystemLanguage::Portuguese, "PT-BR"},
    {SystemLanguage::Russian, "рус.яз"},
    {SystemLanguage::Spanish, "ES"},
    {SystemLanguage::ChineseSimplified, "简体中文"},
    {SystemLanguage::ChineseTraditional, "繁體中文"},
};

}  // namespace

ENGINE_REGISTER_COMPONENT(SettingsViewController) {
    type.Method("SetLocalizationButtonText", &SettingsViewController::SetLocalizationButtonText);
    type.Method("SetCurrentLocalization", &SettingsViewController::SetCurrentLocalization);
}

// Searches kLabels from the top, so table order does not matter while each language appears once.
// The number of SystemLanguage::Portuguese gives "PT-BR". The returned view points at a string
// literal and stays valid after the call.
std::string_view SettingsViewController::LanguageLabel(int systemLanguage) {
    for (const Label& label : kLabels)
        if (static_cast<int>(label.language) == systemLanguage) return label.text;
    return {};
}

void SettingsViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("LocalizationSetButtonText", LocalizationSetButtonText);
}

void SettingsViewController::OnOpen() {
    ViewController::OnOpen();
    if (auto* view = gameObject().GetComponent<SettingsView>()) view->Refresh();
}

void SettingsViewController::SetLocalizationButtonText() {
    // Font before text, so that a label in another script is not set while the previous language's
    // font is still in place.
    SetFontAsset();
    if (!LocalizationSetButtonText) return;
    const auto* manager = LocalizationSystem::LocalizationManager::GetInstance();
    const auto current = manager ? manager->GetCurrentLocalizationData() : std::nullopt;
    // Having no manager, no current data or a language without a label blanks the button.
    const std::string label(current ? LanguageLabel(current->systemLanguage) : "");
    LocalizationSetButtonText->SetText(label);
    engine::Log::Debug("Settings: language button \"{}\"", label);
}

void SettingsViewController::SetCurrentLocalization(int systemLanguage) {
    if (auto* manager = LocalizationSystem::LocalizationManager::GetInstance())
        manager->ChangeLanguage(systemLanguage);
    SetLocalizationButtonText();
}

void SettingsViewController::SetFontAsset() {
    const auto* manager = LocalizationSystem::LocalizationManager::GetInstance();
    if (LocalizationSetButtonText && manager) LocalizationSetButtonText->font = manager->GetFontAsset();
}

}  // namespace Brisolo::UI
