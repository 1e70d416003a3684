#pragma once
// What the language manager tells once a text table has loaded.

namespace Brisolo::LocalizationSystem {

class ILocalizationObserver {
public:
    virtual ~ILocalizationObserver() = default;
    virtual void OnNotify() = 0;
};

}  // namespace Brisolo::LocalizationSystem
