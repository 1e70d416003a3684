#pragma once
// A placeholder for the prize machine that the meta features fill in: it registers with the view
// manager under its type and knows how many stars the machine needs; it has no prizes yet.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GachaViewController : public ViewController {
    ENGINE_COMPONENT(GachaViewController, ViewController)
public:
    int gachaUnlockLevel = 5;  // authored: the stars the machine needs

    void VisitFields(engine::FieldVisitor& visitor) override;

    bool HasEnoughLevel() const;
    bool HasNewPrizes() const { return false; }
    void Init() {}
};

}  // namespace Brisolo::UI
