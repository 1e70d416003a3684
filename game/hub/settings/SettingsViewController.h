#pragma once
// The settings screen's controller: the language button's short label. The language manager calls
// SetLocalizationButtonText by name after every language change.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class SettingsViewController : public ViewController {
    ENGINE_COMPONENT(SettingsViewController, ViewController)
public:
    engine::Ref<engine::Text> LocalizationSetButtonText;

    // The short label of a language by its system-language number; empty for one without a label.
    static std::string_view LanguageLabel(int systemLanguage);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnOpen() override;

    // Labels the language button with the current language's short name, in the localized font.
    void SetLocalizationButtonText();
    void SetCurrentLocalization(int systemLanguage);
    void SetFontAsset();
};

}  // namespace Brisolo::UI
