#pragma once
// The gems festival: shows its fixed dates when it starts.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GemsFestivalViewController : public ViewController {
    ENGINE_COMPONENT(GemsFestivalViewController, ViewController)
public:
    static constexpr const char* kDateRange = "[Teste] De 2 Ago à 4 Ago";

    void OnStart() override;
};

}  // namespace Brisolo::UI
