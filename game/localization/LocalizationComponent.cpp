/*
 * Turns a key into the text on a label in stages: the table text is adjusted into _value,
 * formatted with the parameters into template_, and given its named fills before it reaches the
 * label. Keeping the stages apart lets new parameters or fills be applied without fetching again.
 * The component registers with the language manager in Start and leaves in OnDestroy; each
 * notification in between reruns the stages if autoUpdate is set.
 */
#include "game/localization/LocalizationComponent.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationText.h"

namespace Brisolo::LocalizationSystem {

ENGINE_REGISTER_COMPONENT(LocalizationComponent) {
    // UpdateText is overloaded, so the cast picks the version that takes only a key.
    type.Method("UpdateText", static_cast<void (LocalizationComponent::*)(const std::string&)>(
                                  &LocalizationComponent::UpdateText));
    type.Method("ClearText", &LocalizationComponent::ClearText);
    type.Method("ChangeText", &LocalizationComponent::ChangeText);
}

namespace {

bool IsBlank(const std::string& text) {
    // Empty text counts as blank too. The unsigned char parameter matters because isspace is
    // undefined for negative values, which bytes of UTF-8 text can be.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void LocalizationComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("_key", _key);
    visitor.Field("parameters", parameters);
    visitor.Field("autoUpdate", autoUpdate);
    visitor.Field("ignoreDefaultFont", ignoreDefaultFont);
}

void LocalizationComponent::Awake() {
    text = gameObject().GetComponent<engine::Text>();
}

void LocalizationComponent::OnEnable() {
    // Without a manager loaded stays false, so a later activation tries again.
    if (loaded || !LocalizationManager::GetInstance()) return;
    ChangeText();
    loaded = true;
}

void LocalizationComponent::Start() {
    if (auto* manager = LocalizationManager::GetInstance()) manager->AddLocalizationObserver(this);
}

void LocalizationComponent::OnDestroy() {
    if (auto* manager = LocalizationManager::GetInstance()) manager->RemoveLocalizationObserver(this);
}

void LocalizationComponent::OnNotify() {
    if (LocalizationManager::GetInstance() && autoUpdate) ChangeText();
}

void LocalizationComponent::SetKey(const std::string& newKey) {
    // Compared before the assignment: setting the same key again keeps the fills. The label itself
    // does not change until ChangeText runs.
    if (newKey != _key) filled_.clear();
    _key = newKey;
}

void LocalizationComponent::UpdateText(const std::string& newKey, std::vector<std::string> newParameters) {
    SetKey(newKey);
    parameters = std::move(newParameters);
    ChangeText();
}

void LocalizationComponent::UpdateText(const std::string& newKey) {
    SetKey(newKey);
    ChangeText();
}

void LocalizationComponent::UpdateText(std::vector<std::string> newParameters) {
    parameters = std::move(newParameters);
    // Before a first text, or after ClearText, the parameters are only stored, and the next
    // ChangeText uses them.
    if (TakeLabel() && hasTemplate_) Show();
}

bool LocalizationComponent::TakeLabel() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
    return static_cast<bool>(text);
}

void LocalizationComponent::ChangeText() {
    if (!TakeLabel() || IsBlank(_key)) return;
    const LocalizationManager* manager = LocalizationManager::GetInstance();
    if (!manager) return;
    _value = LocalizationText::AdjustLabelText(manager->GetTextByKey(_key));
    if (!text->font.empty() && !ignoreDefaultFont) {
        text->font = manager->defaultFontAsset;
        text->autoSize = true;
    }
    Show();
}

std::string LocalizationComponent::Formatted() const {
    // Without parameters the formatter is skipped, so braces in the text stay as they are.
    if (parameters.empty()) return _value;
    std::vector<engine::FormatArg> args(parameters.begin(), parameters.end());
    return engine::FormatList(_value, args);
}

std::string LocalizationComponent::WithFills(std::string shown) const {
    for (const auto& [param, value] : filled_) {
        const std::string pattern = LocalizationText::PlaceholderPattern(shown, param);
        shown = LocalizationText::ReplaceAll(std::move(shown), pattern, value);
    }
    return shown;
}

// Callers must have had TakeLabel succeed, since text is used here unchecked.
void LocalizationComponent::Show() {
    template_ = Formatted();
    hasTemplate_ = true;
    text->SetText(WithFills(template_));
}

void LocalizationComponent::ChangeParameter(const std::string& param, const std::string& value) {
    if (param.empty()) return;
    auto it = std::find_if(filled_.begin(), filled_.end(),
                           [&param](const auto& fill) { return fill.first == param; });
    if (it == filled_.end()) {
        // Recorded before the label is looked up, so a value given while there is no label is
        // still used by a later Show.
        filled_.emplace_back(param, value);
    } else {
        it->second = value;
    }
    if (!TakeLabel()) return;
    const std::string& current = text->text();
    // The placeholder's form is the key's text's own; a bare-word form is looked for in the current text.
    const std::string pattern =
        LocalizationText::PlaceholderPattern(hasTemplate_ ? template_ : current, param);
    // For example, filling "count" with 3 replaces the placeholder in the label. Filling it with 4
    // finds no placeholder left, so the text is rebuilt from template_ with 4.
    if (current.find(pattern) != std::string::npos) {
        text->SetText(LocalizationText::ReplaceAll(current, pattern, value));
    } else if (hasTemplate_) {
        text->SetText(WithFills(template_));
    }
}

void LocalizationComponent::ChangeParameter(const std::string& key, const std::string& param,
                                            const std::string& value) {
    if (IsBlank(key) || !TakeLabel()) return;
    const LocalizationManager* manager = LocalizationManager::GetInstance();
    if (!manager) return;
    const std::string shown = LocalizationText::AdjustLabelText(manager->GetTextByKey(key));
    // Key, template and stored fills stay untouched, so the next ChangeText brings back the
    // component's own key.
    text->SetText(
        LocalizationText::ReplaceAll(shown, LocalizationText::PlaceholderPattern(shown, param), value));
}

void LocalizationComponent::ClearText() {
    // Keeps a later fill from rebuilding the cleared text; the key and fills remain for the next
    // ChangeText.
    hasTemplate_ = false;
    if (TakeLabel()) text->SetText("");
}

}  // namespace Brisolo::LocalizationSystem
