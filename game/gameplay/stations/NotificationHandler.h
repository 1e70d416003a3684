#pragma once
// Pools the tap marks: a station tap reuses the first free mark or copies the template.
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/INotificationObserver.h"
#include "game/gameplay/stations/InteractionCheck.h"
#include "game/gameplay/stations/InteractionMark.h"

namespace Brisolo::Gameplay {

class NotificationHandler : public engine::Component, public INotificationObserver {
    ENGINE_COMPONENT(NotificationHandler, engine::Component)
public:
    engine::Ref<engine::SceneObject> InteractionMark;  // the template
    std::vector<engine::Ref<Gameplay::InteractionMark>> interactionMarkQueue;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void OnDestroy() override;
    void OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) override;

    void AddInteractionMarkOnObject(const InteractionCheck& check);
    void CreateInteractionMark(const InteractionCheck& check);

private:
    bool subscribed_ = false;
};

}  // namespace Brisolo::Gameplay
