#pragma once
// The tap target of a kitchen station or customer chair: its identity (type key and order index),
// its waypoint, the tap rules, and the entry its behaviour binds for the cook's arrival.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "game/gameplay/cook/NavigationNode.h"

namespace Brisolo::Gameplay {

class InteractableObject : public engine::Component, public engine::PointerDownHandler {
    ENGINE_COMPONENT(InteractableObject, engine::Component)
public:
    std::string interactibleObjectsType;     // the content's station objectType
    std::string storageGroupId;              // layout data
    std::string objectGroupId;               // layout data
    std::vector<std::string> graphVertexes;  // the first names the station's waypoint object
    engine::Ref<NavigationNode> navigationNode;
    engine::Ref<engine::BoxCollider2D> boxCollider;  // taken at start
    int orderIndex = 1;                              // the n-th station of its type, from 1
    bool autoInteraction = false;                    // acts on the tap itself, without the cook
    bool interactionLocked = false;                  // taps refused outside the tutorial
    engine::Ref<engine::Camera> mainCamera;          // taken at start
    bool isProcessingInteraction = false;            // owned by the processing stations
    std::function<void()> OnExecuteAction;

    const std::string& ObjectType() const { return interactibleObjectsType; }
    void SetObjectType(std::string type) { interactibleObjectsType = std::move(type); }
    int OrderIndex() const { return orderIndex; }
    void SetOrderIndex(int index) { orderIndex = index; }
    bool AutoInteraction() const { return autoInteraction; }
    void SetAutoInteraction(bool on) { autoInteraction = on; }
    bool InteractionLocked() const { return interactionLocked; }
    void SetInteractionLocked(bool locked) { interactionLocked = locked; }

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void OnPointerDown() override;

    // The tap rules: refuse, queue to the cook, or act at once.
    void Interact();
    // The cook has arrived.
    virtual void ExecuteAction();
    void DelaydNotification();
    // Replaces any entry bound before.
    void SubscribeAction(std::function<void()> action) { OnExecuteAction = std::move(action); }
    void SetNavigationNode(NavigationNode* node);
    NavigationNode* GetNavigationNode() const;
    // Layout step: binds the waypoint on the object named by the first `graphVertexes` entry.
    void FindConnections();

    engine::Vec3 Position() const;
};

}  // namespace Brisolo::Gameplay
