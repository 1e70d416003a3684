#pragma once
// Something a click can be simulated on (buttons); the input script's `click TYPE.FIELD` uses it.
namespace engine {

class Clickable {
public:
    virtual ~Clickable() = default;
    virtual bool IsInteractable() const = 0;
    virtual void Click() = 0;
};

}  // namespace engine
