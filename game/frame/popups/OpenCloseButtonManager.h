#pragma once
// Wires a pair of open and close buttons to the view beside them: the view is the first behaviour
// (any component but the layout rectangle) on the first child of the last active sibling of the
// open button that carries no button, and the buttons call its OpenView and CloseView.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Brisolo::Utils {

class OpenCloseButtonManager : public engine::Component {
    ENGINE_COMPONENT(OpenCloseButtonManager, engine::Component)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> openButton;

    // A component's method callable by name, taking no argument.
    struct BoundMethod {
        engine::Ref<engine::Component> target;
        std::string methodName;
        explicit operator bool() const { return static_cast<bool>(target); }
    };

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    // Replaces the buttons' listeners with the view's CloseView and OpenView.
    void UpdateButtonsReferences();
    // The click action calling `methodName` on the view; empty when there is none.
    std::function<void()> GetMethod(const std::string& methodName) const;
    // Among the children of the open button's parent, the last active one that carries no button.
    engine::SceneObject* GetTheLastActiveObjectInCanvas() const;
    // The first behaviour on the first child of `object`, when its class has `methodName`.
    static BoundMethod GetMethodInfoFromObject(const engine::SceneObject& object,
                                               const std::string& methodName);
    static std::function<void()> MethodInfoToAction(const BoundMethod& method);

private:
    void Rebind(engine::Button& button, const std::string& methodName);
};

}  // namespace Brisolo::Utils
