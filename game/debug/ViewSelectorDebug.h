#pragma once
// A dropdown of every registered screen, by its object's name; picking one opens that screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Brisolo::Debug {

class ViewSelectorDebug : public engine::Component {
    ENGINE_COMPONENT(ViewSelectorDebug, engine::Component)
public:
    engine::Ref<engine::Dropdown> dropdown;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    // Lists the registered screens again.
    void FillOptions();
    void OnValueChanged(int index);
};

}  // namespace Brisolo::Debug
