#pragma once
// A seated customer: its order, its patience running down through three moods, the trays it takes,
// its meal, what it pays and how it leaves.
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "game/content/CustomerOrder.h"
#include "game/gameplay/customers/CustomerState.h"
#include "game/gameplay/customers/CustomerUI.h"
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

class CharacterTray;
class CustomerChairBehaviour;

class Customer : public engine::Component {
    ENGINE_COMPONENT(Customer, engine::Component)
public:
    engine::Ref<ObjectBehaviour> customerChair;  // a CustomerChairBehaviour
    engine::Ref<CustomerUI> customerUI;
    bool waitingOrder = false;
    bool decidedOrder = false;
    float payment = 0;
    float xp = 0;
    CustomerState customerState = CustomerState::Happy;
    std::optional<CustomerState> lastCustomerState;
    float patienceModifier = 0;
    float realWaitingTime = 0;
    float paymentModifier = 1;
    float waitingTime = 0;
    bool receivedOrder = false;
    Models::CustomerOrder order;
    engine::Ref<engine::Animator> anim;
    // The upper threshold sits in the "low" field and the lower one in the "high" field.
    float lowWaitingPercentage = 0.6f;
    float highWaitingPercentage = 0.3f;
    float highPaymentMultiplier = 1.2f;
    float mediumPaymentMultiplier = 1.1f;
    float lowPaymentMultiplier = 1.0f;
    std::function<void(CustomerState)> onHumorChange;
    bool isEating = false;
    // Where the figure walks in from: the room's object of that name (its door), the figure stepping
    // out at `entranceStep` from it and keeping to an aisle `aisleAboveSeat` above its seat (world
    // units). A room without one: from `walkInFrom`, relative to the seat.
    std::string entrance = "door";
    engine::Vec2 entranceStep{0, 0};
    float aisleAboveSeat = 0;
    engine::Vec2 walkInFrom{0, 0};
    float walkTime = 1.2f;  // the whole walk, whatever its length; under the bubble's delay

    const Models::CustomerOrder& Order() const { return order; }
    float Payment() const { return payment; }
    float Xp() const { return xp; }
    bool IsEating() const { return isEating; }

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    // Seconds of patience: six times the type modifier plus one, the level's bonus and the order's
    // recipe time.
    static float Patience(float patienceModifier, float bonus, int orderTime);

    void InitCustomer(const Models::CustomerOrder& newOrder);
    void ReceiveItem(const CharacterTray& tray);
    void Leave();

    float GenerateCustomerPatientModifier() const;
    int GetOrderTime() const;
    void StartOrder();
    void EnableUI();
    // The mood for a patience ratio; also sets the payment factor.
    CustomerState ProcessPatience(float ratio);
    void CheckIfHumorChanged();
    void ChangeHumor(CustomerState state);
    void GiveUpItem();
    void EatingItem();
    void WaitForEating();
    void ShowCustomerReward();
    void ShowEmotionReward(CustomerState state, bool isPowerUpEnabled);
    void DisableCustomer();

private:
    CustomerChairBehaviour* Chair() const;
    void SetBadHumor() const;
    void WalkIn();

    engine::Sequence walk;
};

}  // namespace Brisolo::Gameplay
