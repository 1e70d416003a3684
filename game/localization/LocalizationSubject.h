#pragma once
// The labels that refresh when a table has loaded. Observers remove themselves before they go, so the
// list never holds a dead one; an observer added twice is told twice.
#include <vector>

#include "game/localization/ILocalizationObserver.h"

namespace Brisolo::LocalizationSystem {

class LocalizationSubject {
public:
    void AddObserver(ILocalizationObserver* observer);
    // Removes the first occurrence.
    void RemoveObserver(ILocalizationObserver* observer);
    // In list order; the length is read again after each call, so observers added meanwhile are told too.
    void Notify();

    const std::vector<ILocalizationObserver*>& observers() const { return observers_; }

private:
    std::vector<ILocalizationObserver*> observers_;
};

}  // namespace Brisolo::LocalizationSystem
