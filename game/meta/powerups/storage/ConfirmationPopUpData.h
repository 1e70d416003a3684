#pragma once
// What the gem purchase confirmation is asked for: the action run once the price is paid, the price
// in gems and the key of the text that names what is bought.
#include <cstdint>
#include <functional>
#include <string>

namespace Brisolo::UI {

struct ConfirmationPopUpData {
    std::function<void()> ConfirmationAction;
    std::int32_t value = 0;
    std::string textKey;
};

}  // namespace Brisolo::UI
