#pragma once
// What other code does with a localized label: give it another key, or fill one of its placeholders.
// A label (or a null one) without a LocalizationComponent beside it is left alone.
#include <string>

#include "engine/ui/Text.h"

namespace Brisolo::LocalizationSystem {

class LocalizationExtension {
public:
    static void SetLocalizedText(engine::Text* text, const std::string& newKey);
    static void SetLocalizedParameter(engine::Text* text, const std::string& parameter,
                                      const std::string& value);
};

}  // namespace Brisolo::LocalizationSystem
