#pragma once
// A skill list popup of the earlier kitchen design; it only closes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class SkillSelectionViewController : public ViewController {
    ENGINE_COMPONENT(SkillSelectionViewController, ViewController)
};

class SkillSelectionView : public engine::Component {
    ENGINE_COMPONENT(SkillSelectionView, engine::Component)
public:
    engine::Ref<engine::Button> closeButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void Close();
    void OpenView();
};

}  // namespace Brisolo::UI
