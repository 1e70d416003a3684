#pragma once
// Drives the text label beside it with the localized text of a key: fetched from the current table,
// formatted with `parameters` ({0}, {1}, ...), with named placeholders filled, in the default font
// with automatic sizing (unless `ignoreDefaultFont`). It refreshes at its first activation and on
// every table load, so a label follows language changes with its placeholders filled again.
//
// Placeholders: a fill replaces the placeholder in the label's current text while it is there, so
// several placeholders and tags other code inserted keep working; a fill whose placeholder is gone
// (filled before) rebuilds the text from the key's text with every value filled so far. Values
// belong to the key: setting another key forgets them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizationObserver.h"

namespace Brisolo::LocalizationSystem {

class LocalizationComponent : public engine::Component, public ILocalizationObserver {
    ENGINE_COMPONENT(LocalizationComponent, engine::Component)
public:
    engine::Ref<engine::Text> text;       // taken from the object when it wakes
    std::vector<std::string> parameters;  // format arguments
    bool autoUpdate = true;
    bool loaded = false;
    bool ignoreDefaultFont = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnNotify() override;

    void UpdateText(const std::string& newKey, std::vector<std::string> newParameters);
    void UpdateText(const std::string& newKey);
    // New format arguments over the last fetched text, without fetching again.
    void UpdateText(std::vector<std::string> newParameters);
    void ChangeParameter(const std::string& param, const std::string& value);
    // Shows the text of `key` with one placeholder filled; remembers nothing.
    void ChangeParameter(const std::string& key, const std::string& param, const std::string& value);
    void ClearText();
    // Fetches the key's text again and shows it.
    void ChangeText();

    const std::string& Key() const { return _key; }
    void SetKey(const std::string& newKey);
    // The last fetched and adjusted text, before formatting.
    const std::string& Value() const { return _value; }
    const std::vector<std::pair<std::string, std::string>>& FilledParameters() const { return filled_; }

private:
    bool TakeLabel();
    void Show();
    std::string Formatted() const;
    std::string WithFills(std::string shown) const;

    std::string _key;
    std::string _value;
    std::vector<std::pair<std::string, std::string>> filled_;  // placeholder -> value, in first-fill order
    std::string template_;                                     // the text shown before placeholders
    bool hasTemplate_ = false;
};

}  // namespace Brisolo::LocalizationSystem
