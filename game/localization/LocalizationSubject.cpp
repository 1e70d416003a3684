#include "game/localization/LocalizationSubject.h"

#include <algorithm>

#include "engine/core/ErrorContainment.h"

namespace Brisolo::LocalizationSystem {

void LocalizationSubject::AddObserver(ILocalizationObserver* observer) {
    if (observer) observers_.push_back(observer);
}

void LocalizationSubject::RemoveObserver(ILocalizationObserver* observer) {
    auto it = std::find(observers_.begin(), observers_.end(), observer);
    if (it != observers_.end()) observers_.erase(it);
}

void LocalizationSubject::Notify() {
    // One label that fails must not keep the others on the old language.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        ILocalizationObserver* observer = observers_[i];
        engine::Contain("a localized label", [observer] { observer->OnNotify(); });
    }
}

}  // namespace Brisolo::LocalizationSystem
