/*
 * Plays a customer's visit from the door to the coins, and checks the level's counts and its end.
 * Most tests start the level, wait until a chair's customer wants its order, put a coffee on the
 * cook's first tray and use the chair directly, so no walking cook is involved. After eating, the
 * customer leaves a pile that holds the chair until it is collected and the figure is gone.
 * Chairs, customers and level share the state of one customer manager, so tests that must control
 * who sits down switch its own spawning off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/SceneSystem.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/customers/Coins.h"
#include "game/gameplay/customers/Customer.h"
#include "game/gameplay/customers/CustomerChairBehaviour.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/customers/CustomerUI.h"
#include "game/gameplay/customers/EntrancePath.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "tests/game/kitchen/KitchenTestWorld.h"
#include "tests/game/kitchen/TutorialStepFixture.h"

namespace Brisolo::Gameplay::kitchen_test {
namespace {

// The mood gives 0, 10 or 20 percent and coin rain adds 30, so a happy customer goes from 20 to
// 50. Without a mood the label stays empty, even in coin rain.
TEST(CustomerTipTest, TheTipFollowsTheMoodAndCoinRainAddsThirtyPoints) {
    struct Case {
        CustomerState mood;
        bool coinRain;
        const char* label;
    };
    for (Case c :
         {Case{CustomerState::Angry, false, "0% Tip!"}, Case{CustomerState::Normal, false, "10% Tip!"},
          Case{CustomerState::Happy, false, "20% Tip!"}, Case{CustomerState::Angry, true, "30% Tip!"},
          Case{CustomerState::Normal, true, "40% Tip!"}, Case{CustomerState::Happy, true, "50% Tip!"},
          Case{CustomerState::None, true, ""}}) {
        EXPECT_EQ(TipLabel(c.mood, c.coinRain), c.label) << static_cast<int>(c.mood) << c.coinRain;
    }
}

// The result is 6 * (1 + modifier + bonus + recipe time): 6 * (1 + 0.2 + 0 + 10) = 67.2, 6 * (1 +
// 0 + 2 + 5) = 48 and 6 * (1 + 0.4 + 0.5 + 0) = 11.4.
TEST(CustomerPatienceTest, SixTimesTheModifierTheBonusAndTheRecipeTime) {
    EXPECT_FLOAT_EQ(Customer::Patience(0.2f, 0, 10), 67.2f);
    EXPECT_FLOAT_EQ(Customer::Patience(0, 2, 5), 48);
    EXPECT_FLOAT_EQ(Customer::Patience(0.4f, 0.5f, 0), 11.4f);
}

std::shared_ptr<Models::IngredientItem> Coffee() {
    return Managers::RestaurantManager::GetInstance()->GetIngredientItem(std::string("coffee"));
}

// A CoffeeShop level with chairs on a small waypoint graph, the cook beside them and the level's
// own customers (three coffee orders).
class CustomerTest : public KitchenTestWorld {
protected:
    void SetUp() override {
        KitchenTestWorld::SetUp();
        if (HasFatalFailure()) return;
        level = &PlaceLevel();
        manager = CustomerManager::GetInstance();
        // The manager arrives with the placed level, so the level has to come first. Stopping here
        // spares the tests a null manager.
        ASSERT_NE(manager, nullptr);
        NavigationNode& a = Node("A", {0, 0});
        seat = &Node("Seat", {3, 0});
        Link(a, *seat);
        // Order indices start at 1 while the vector starts at 0, so chairs[2] is the chair with
        // order index 3.
        for (int index = 1; index <= 4; ++index) chairs.push_back(&Chair(index));
        cook = &PlaceCook(&a);
        run->Step();
    }

    // The chairs share one type and one waypoint and are told apart by order index alone. They
    // stand 3 units apart, so index 2 sits at x = 6.
    CustomerChairBehaviour& Chair(int orderIndex) {
        InteractableObject& station = Station("customerChair" + std::to_string(orderIndex), "customerChair",
                                              seat, {3.0f * static_cast<float>(orderIndex), 1}, orderIndex);
        station.gameObject().AddComponent<engine::SpriteRenderer>();
        return *station.gameObject().AddComponent<CustomerChairBehaviour>();
    }

    // Being void, this can use ASSERT, but a failure only leaves this function and the calling
    // test goes on.
    void StartLevel() {
        level->StartGame();
        ASSERT_TRUE(RunUntil([&] { return level->IsGameInited(); }, 6));
        // Far above the longest single wait in these tests, 200 seconds, so the level's time does
        // not get in the way.
        level->gameTime = 1000;
    }

    // Waits for a customer at the chair whose bubble is up.
    Customer* WaitForOrder(CustomerChairBehaviour& chair, double seconds = 20) {
        // Running out of time gives null, which callers must check before they touch the customer.
        if (!RunUntil([&] { return chair.customer && chair.customer->decidedOrder; }, seconds))
            return nullptr;
        run->Step();
        return chair.customer.Get();
    }

    // The chair whose customer shows its order next, wherever it sat down.
    CustomerChairBehaviour* NextWaitingChair(double seconds = 15) {
        // Stays null when the time runs out, which is why the result of RunUntil is not needed. If
        // several customers are waiting, the last chair in the list wins.
        CustomerChairBehaviour* found = nullptr;
        RunUntil(
            [&] {
                for (CustomerChairBehaviour* chair : chairs)
                    if (chair->customer && chair->customer->waitingOrder) found = chair;
                return found != nullptr;
            },
            seconds);
        return found;
    }

    // Serves without a tap or a walk: the coffee goes onto the first tray and the chair is used at
    // once. The customer should already be waiting for its order.
    void HandCoffee(CustomerChairBehaviour& chair) {
        cook->GetAllTrays()[0]->InsertItem(Coffee());
        chair.Use(std::nullopt);
    }

    GameplayManager* level = nullptr;
    CustomerManager* manager = nullptr;
    NavigationNode* seat = nullptr;
    // Not owned: the chairs are components of objects that the engine holds.
    std::vector<CustomerChairBehaviour*> chairs;
};

TEST(CustomerEntranceTest, DownFromTheDoorAlongTheAisleThenOntoTheSeat) {
    using engine::Vec2;
    // The last argument is the height of the aisle above the seat: a seat at y = -3 with 2 puts
    // the aisle at y = -1. A leg without length is dropped, so the second and third paths have
    // three points instead of four.
    const struct {
        Vec2 door, seat;
        std::vector<Vec2> path;
    } cases[] = {
        {{-6, 1}, {-1, -3}, {{-6, 1}, {-6, -1}, {-1, -1}, {-1, -3}}},
        {{-6, -1}, {-1, -3}, {{-6, -1}, {-1, -1}, {-1, -3}}},  // the door opens onto the aisle
        {{-1, 1}, {-1, -3}, {{-1, 1}, {-1, -1}, {-1, -3}}},    // straight down to a seat below it
    };
    for (const auto& c : cases) {
        const std::vector<Vec2> path = EntrancePath(c.door, c.seat, 2);
        // The sizes must agree before the points are compared, as the loop indexes both lists.
        ASSERT_EQ(path.size(), c.path.size()) << c.door.x << "," << c.door.y;
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_FLOAT_EQ(path[i].x, c.path[i].x) << i;
            EXPECT_FLOAT_EQ(path[i].y, c.path[i].y) << i;
        }
    }
    // One pace: 2 + 5 + 2 units in 4.5 s.
    const std::vector<float> legs = LegDurations(EntrancePath({-6, 1}, {-1, -3}, 2), 4.5f);
    // Nine units in 4.5 seconds make 2 units a second, so the legs take 1, 2.5 and 1 second. A
    // path with a single point has no legs at all.
    ASSERT_EQ(legs.size(), 3u);
    EXPECT_FLOAT_EQ(legs[0], 1);
    EXPECT_FLOAT_EQ(legs[1], 2.5f);
    EXPECT_FLOAT_EQ(legs[2], 1);
    EXPECT_TRUE(LegDurations({{2, 2}}, 3).empty());
}

TEST_F(CustomerTest, ACustomerComesInAtTheDoorAndSitsBeforeItsBubbleShows) {
    engine::SceneObject& door = run->Engine().CreateObject("door");
    door.transform.localPosition = {-6, 4, 0};
    StartLevel();
    // The manager's own spawning is stopped so that the customer added next is the only one and
    // its first position can be checked.
    manager->spawCustomer = false;
    manager->AddCustomer();
    ASSERT_TRUE(chairs[0]->HasOrder());
    Customer& customer = *chairs[0]->customer;
    const engine::Vec2 at = customer.gameObject().WorldPosition();
    // The customer starts one entranceStep away from the door, not on it, and the test reads that
    // step from the customer.
    EXPECT_NEAR(at.x, -6 + customer.entranceStep.x, 0.05);
    EXPECT_NEAR(at.y, 4 + customer.entranceStep.y, 0.05);
    RunFor(customer.walkTime + 0.1);
    EXPECT_FALSE(customer.decidedOrder);  // seated, the bubble still to come
    // The position is local to the parent, so zero means that the figure has ended exactly on its
    // seat.
    EXPECT_EQ(customer.gameObject().transform.localPosition, (engine::Vec3{0, 0, 0}));
    // Together with the wait before it this makes 3.2 seconds since the customer came in, however
    // long the walk took. The bubble is due after three.
    RunFor(3.1 - customer.walkTime);
    EXPECT_TRUE(customer.decidedOrder);
}

// Both limits belong to the better mood: 0.6 is still happy and 0.59 normal, 0.3 is still normal
// and 0.29 angry. The cases share one customer and run downwards, as a real wait would, so the
// level's bad humour shows up only in the last one.
TEST_F(CustomerTest, TheMoodFollowsThePatienceRatioAndSetsThePaymentFactor) {
    StartLevel();
    Customer* customer = WaitForOrder(*chairs[0]);
    ASSERT_NE(customer, nullptr);
    struct Case {
        float ratio;
        CustomerState mood;
        float factor;
        bool badMood;
    };
    for (Case c :
         {Case{1, CustomerState::Happy, 1.2f, false}, Case{0.6f, CustomerState::Happy, 1.2f, false},
          Case{0.59f, CustomerState::Normal, 1.1f, false}, Case{0.3f, CustomerState::Normal, 1.1f, false},
          Case{0.29f, CustomerState::Angry, 1.0f, true}}) {
        EXPECT_EQ(customer->ProcessPatience(c.ratio), c.mood) << c.ratio;
        EXPECT_FLOAT_EQ(customer->paymentModifier, c.factor) << c.ratio;
        EXPECT_EQ(level->ClientsWithBadHumor(), c.badMood) << c.ratio;
    }
}

TEST_F(CustomerTest, ASeatedCustomerWaitsWithTheLevelsPatienceAndItsBubbleComesAfterThreeSeconds) {
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return chairs[0]->HasOrder(); }, 5));
    Customer& customer = *chairs[0]->customer;
    EXPECT_FALSE(customer.customerUI->hud->activeSelf());
    const float modifier = customer.patienceModifier;
    // The last argument is the coffee's recipe time. The modifier is read from the customer, so
    // the test holds for whichever one the order brings.
    EXPECT_FLOAT_EQ(customer.realWaitingTime,
                    Customer::Patience(modifier, level->BonusPercentageModifier(), 5));
    // The two waits, 2.9 and 0.2 seconds, lie on either side of the three-second mark.
    RunFor(2.9);
    EXPECT_FALSE(customer.decidedOrder);
    RunFor(0.2);
    EXPECT_TRUE(customer.decidedOrder);
    EXPECT_TRUE(customer.customerUI->hud->activeSelf());
    // A drink alone sits in the big slot without a plate.
    EXPECT_TRUE(customer.customerUI->ingredient1Content->activeSelf());
    EXPECT_FALSE(customer.customerUI->plateImage->activeSelf());
    RunFor(1);
    // The wait is one second, but only 0.9 is demanded, which leaves room for frame rounding.
    EXPECT_LT(customer.waitingTime, customer.realWaitingTime - 0.9f);
}

TEST_F(CustomerTest, PatienceStandsStillDuringATutorialAndTheCustomerStaysHappy) {
    StartLevel();
    Customer* customer = WaitForOrder(*chairs[0]);
    ASSERT_NE(customer, nullptr);
    auto* tutorial = LevelTutorial(run->Engine());
    tutorial->IsTutorialActive = true;
    const float left = customer->waitingTime;
    // Longer than the customer's whole patience, so a clock that still ran would have sent it away
    // angry.
    RunFor(customer->realWaitingTime + 5);
    EXPECT_FLOAT_EQ(customer->waitingTime, left);
    EXPECT_EQ(customer->customerState, CustomerState::Happy);
    EXPECT_TRUE(chairs[0]->HasOrder());
    tutorial->IsTutorialActive = false;
    // Patience goes on from where it stood; the time spent in the tutorial is not charged
    // afterwards.
    RunFor(1);
    EXPECT_LT(customer->waitingTime, left - 0.9f);
}

TEST_F(CustomerTest, ACustomerWhoseFourthChairIsNotUpgradedSitsOnlyOnTheFirstThree) {
    // The chair upgrade opens three chairs at its first levels and four from its third.
    EXPECT_FALSE(chairs[2]->IsLocked());
    EXPECT_TRUE(chairs[3]->IsLocked());
    // A locked chair is not drawn: its renderer stays but has no sprite.
    EXPECT_EQ(chairs[3]->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    // Upgrade levels count from zero here, so 2 is the third level, the one that opens the fourth
    // chair.
    Managers::PlayerManager::GetInstance()->SaveUpgradeData("CoffeeShop", "chairUpgradable", 2, false);
    // Saving alone is not relied on; the refresh makes the chairs read the upgrade again.
    level->ForceBehaviousUpdate();
    EXPECT_FALSE(chairs[3]->IsLocked());
}

// A modifier other than 1 counts as coin rain for the heap and the tip, so 0 shows heap 5 and the
// 50 percent label just as 2 does. It must not wipe out the payment, though: 0 pays once, 2 pays
// twice.
TEST_F(CustomerTest, CollectingAPileAddsThePaymentTimesTheCoinRainModifier) {
    struct Case {
        float modifier;
        float factor;  // on the payment
        int heap;      // a happy customer's heap
    };
    StartLevel();
    const Case cases[] = {{1, 1, 2}, {2, 2, 5}, {0, 1, 5}};
    for (const Case& c : cases) {
        // Set before the customer is served, because the heap and the tip are compared as soon as
        // the pile lies there.
        level->powerUpCoinRainModifier = c.modifier;
        CustomerChairBehaviour* waiting = NextWaitingChair();
        ASSERT_NE(waiting, nullptr) << c.modifier;
        CustomerChairBehaviour& chair = *waiting;
        Customer* customer = chair.customer.Get();
        HandCoffee(chair);
        ASSERT_TRUE(customer->IsEating());
        ASSERT_TRUE(RunUntil([&] { return chair.WaitingForCollectCoins(); }, 3)) << c.modifier;
        ASSERT_TRUE(chair.customerCoins) << c.modifier;
        EXPECT_EQ(chair.customerCoins->ShownIndex(), c.heap) << c.modifier;
        EXPECT_EQ(customer->customerUI->tipShown, TipLabel(CustomerState::Happy, c.modifier != 1))
            << c.modifier;
        const float before = level->LevelCoins();
        // Read before the tap, while the customer is sure to exist; the gain is then measured
        // against the coins held before.
        const float payment = customer->Payment();
        EXPECT_GT(payment, 0);
        // The chair acts at once on a tap while its pile waits.
        chair.interactableObject->Interact();
        RunFor(0.1);
        EXPECT_FALSE(chair.WaitingForCollectCoins());
        EXPECT_FLOAT_EQ(level->LevelCoins() - before, payment * c.factor) << c.modifier;
        EXPECT_TRUE(chair.HasOrder());  // until the figure is gone a second later
        // Lets the figure go and the chair come free, so the next case begins with a new customer.
        RunFor(1.1);
        EXPECT_FALSE(chair.HasOrder());
    }
}

TEST_F(CustomerTest, TheTipStaysWhereTheCustomerSatWhileItWalksOffAndGoesWithTheFigure) {
    StartLevel();
    CustomerChairBehaviour* waiting = NextWaitingChair();
    ASSERT_NE(waiting, nullptr);
    CustomerChairBehaviour& chair = *waiting;
    Customer* customer = chair.customer.Get();
    ASSERT_NE(customer->customerUI->customerRewardAnimator.Get(), nullptr);
    // Taken while the tip still hangs on the customer. It is later moved to another parent, and
    // the reference turns false once the object is destroyed, which the last check uses.
    engine::Ref<engine::SceneObject> tip(&customer->customerUI->customerRewardAnimator->gameObject());
    EXPECT_FALSE(tip->activeSelf());
    HandCoffee(chair);
    ASSERT_TRUE(RunUntil([&] { return chair.WaitingForCollectCoins(); }, 3));
    RunFor(0.6);  // the figure has left and is hidden
    // The figure is only hidden here, not destroyed, so the customer can still be read until the
    // coins are collected.
    EXPECT_FALSE(customer->gameObject().activeSelf());
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_NE(tip->Parent(), &customer->gameObject());
    EXPECT_EQ(customer->customerUI->emotionRewardText->text(), TipLabel(CustomerState::Happy, false));
    chair.interactableObject->Interact();
    RunFor(1.2);
    EXPECT_FALSE(chair.HasOrder());
    EXPECT_FALSE(tip);  // removed with its figure
}

// A pile tap is refused without a step and during another station's processing step. An interact
// step lets it through even when it names the oven, and so does a step that names the chair.
TEST_F(CustomerTest, DuringATutorialAPileTapCollectsOnlyWhenTheStepLetsIt) {
    struct Case {
        const char* name;
        std::optional<TutorialStep> step;
        bool collects;
    };
    const std::vector<Case> cases = {
        {"no step", std::nullopt, false},
        {"another station's step", TutorialProbe(EStepType::WaitNormalProcess, "oven", 1), false},
        {"an interact step", TutorialProbe(EStepType::InteractObject, "oven", 1), true},
        {"a step naming the chair", TutorialProbe(EStepType::GetCoin, "customerChair", 2), true},
    };
    StartLevel();
    while (manager->orders.size() < cases.size()) manager->orders.push_back(manager->orders.front());
    // Four cases need four customers but the level brings three orders, so the queue was padded
    // and the total must match it, or the level would end before the last case.
    manager->totalCustomers = static_cast<int>(cases.size());  // the level waits for all of them
    auto* tutorial = LevelTutorial(run->Engine());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The customer is awaited with the tutorial off, so the step under test applies only from
        // the serving onwards.
        tutorial->IsTutorialActive = false;
        CustomerChairBehaviour* waiting = NextWaitingChair();
        ASSERT_NE(waiting, nullptr);
        CustomerChairBehaviour& chair = *waiting;
        tutorial->IsTutorialActive = true;
        if (c.step) {
            PlayOnlyStep(*tutorial, *c.step);
        } else {
            // Clears the step left by an earlier case, so that the tutorial is active with nothing
            // to do.
            tutorial->activeTutorialRecipe.reset();
        }
        HandCoffee(chair);
        ASSERT_TRUE(RunUntil([&] { return chair.customerCoins.Get() != nullptr; }, 3));
        EXPECT_EQ(chair.customerCoins->ShownIndex(), 2);  // never the coin-rain heap in a tutorial
        // Drops the probes from seating and serving; what remains afterwards comes from the tap on
        // the pile.
        bus.events.clear();
        chair.customerCoins->OnClick();
        EXPECT_EQ(chair.WaitingForCollectCoins(), !c.collects);
        std::vector<EStepType> probes;
        for (const TutorialStep& probe : bus.Probes()) {
            probes.push_back(probe.tutorialStepType);
            EXPECT_EQ(probe.objectId, "customerChair");
            EXPECT_EQ(probe.orderID, chair.interactableObject->OrderIndex());
        }
        // A collecting tap reports two steps in this order, so a tutorial waiting for either the
        // coin or a plain interaction can react. A refused tap reports none.
        const std::vector<EStepType> expected =
            c.collects ? std::vector<EStepType>{EStepType::GetCoin, EStepType::InteractObject}
                       : std::vector<EStepType>{};
        EXPECT_EQ(probes, expected);
        // Collects past the tutorial's refusal, because a pile left lying would keep the chair and
        // a served customer in place for the next case.
        if (!c.collects) chair.GetCoins();
        RunFor(1.1);
    }
}

// The card has a fixed chair, the one with order index 3, and takes an order from the queue only
// if it can seat someone. A taken chair leaves the queue as it is, and an empty queue leaves the
// chair empty.
TEST_F(CustomerTest, TheNewRecipeCardSeatsTheNextOrderAtTheThirdChairOnly) {
    StartLevel();
    manager->spawCustomer = false;  // only the card seats anyone here
    const std::size_t queued = manager->orders.size();
    ASSERT_GE(queued, 2u);
    manager->AddCustomerTutorial();
    RunFor(0.1);
    EXPECT_TRUE(chairs[2]->HasOrder());
    EXPECT_FALSE(chairs[0]->HasOrder());
    EXPECT_EQ(manager->orders.size(), queued - 1);
    manager->AddCustomerTutorial();  // the third chair is taken: nobody else sits there or elsewhere
    RunFor(0.1);
    EXPECT_EQ(manager->orders.size(), queued - 1);
    EXPECT_FALSE(chairs[0]->HasOrder() || chairs[1]->HasOrder() || chairs[3]->HasOrder());
    manager->orders.clear();
    // Frees the chair first, so that only the empty queue can be the reason nobody sits down.
    chairs[2]->RemoveItem();
    manager->AddCustomerTutorial();  // nothing queued
    EXPECT_FALSE(chairs[2]->HasOrder());
}

TEST_F(CustomerTest, FiguresAndPilesArriveAFrameLaterWithoutLosingAChairOrAPayment) {
    // As in the game, figures are built by the scene system on a later frame.
    engine::Engine& engine = run->Engine();
    // Shares an empty owner with a bare pointer, so this handle does not own the document source.
    // The engine keeps it and must outlive the handle's use.
    std::shared_ptr<engine::DocumentSource> documents(std::shared_ptr<void>{},
                                                      engine.Service<engine::DocumentSource>());
    // Must be in place before the level starts; without it the figures in these tests appear at
    // once and the seating state could not be observed.
    engine.SetService(std::make_shared<engine::SceneSystem>(engine, documents));
    StartLevel();
    manager->spawCustomer = false;
    ASSERT_GE(manager->orders.size(), 3u);
    manager->AddCustomer();
    // While the figure is being built the chair is reserved but has no order yet, so code looking
    // for a free chair has to check both.
    EXPECT_TRUE(chairs[0]->seating);
    EXPECT_FALSE(chairs[0]->HasOrder());
    manager->AddCustomer();  // the first chair waits for its figure: the next order takes the second
    EXPECT_TRUE(chairs[1]->seating);
    // Two frames are enough for the requested figures to be built and seated.
    run->Step(2);
    EXPECT_FALSE(chairs[0]->seating || chairs[1]->seating);
    EXPECT_TRUE(chairs[0]->HasOrder() && chairs[1]->HasOrder());
    EXPECT_EQ(run->Engine().FindObjectsOfType<Customer>().size(), 2u);

    // A pile collected by a chair tap before it arrives is paid once and never shows.
    ASSERT_TRUE(RunUntil([&] { return chairs[0]->customer->waitingOrder; }, 5));
    HandCoffee(*chairs[0]);
    ASSERT_TRUE(RunUntil([&] { return chairs[0]->WaitingForCollectCoins(); }, 3));
    EXPECT_EQ(chairs[0]->customerCoins.Get(), nullptr);
    const float before = level->LevelCoins();
    // The chair pays although its pile object is still null. When the pile is built afterwards it
    // must be discarded, or the customer could be paid twice.
    chairs[0]->Use(std::nullopt);
    run->Step(2);
    EXPECT_GT(level->LevelCoins(), before);
    EXPECT_EQ(manager->CustomersServed(), 1);
    EXPECT_TRUE(run->Engine().FindObjectsOfType<Coins>().empty());
    // Gives the paid customer time to disappear, so the count at the end includes only the one
    // still sitting.
    RunFor(1.1);

    manager->AddCustomer();
    // Ends the level between the request and the arrival. The late figure must not stay, which
    // leaves the second chair's customer as the only one.
    level->isGameInited = false;  // the level ends before the figure arrives
    run->Step(2);
    EXPECT_FALSE(chairs[2]->HasOrder());
    EXPECT_EQ(run->Engine().FindObjectsOfType<Customer>().size(), 1u);
}

TEST_F(CustomerTest, AHappyCustomerPaysTheTrayPriceTimesOnePointTwo) {
    StartLevel();
    Customer* customer = WaitForOrder(*chairs[0]);
    ASSERT_NE(customer, nullptr);
    cook->GetAllTrays()[0]->InsertItem(Coffee());
    // Using the chair empties the tray, so its price has to be read first.
    const float price = cook->GetAllTrays()[0]->GetTrayPrice();
    chairs[0]->Use(std::nullopt);
    EXPECT_TRUE(cook->GetAllTrays()[0]->IsEmpty());
    // At first the payment is the bare tray price. The factor for the mood, 1.2 when happy, is
    // included only once the customer has finished eating, about two seconds later.
    EXPECT_FLOAT_EQ(customer->Payment(), price);
    RunFor(2.1);
    EXPECT_FLOAT_EQ(customer->Payment(), price * 1.2f);
}

// The customer ordered coffee and is offered tea. Nothing may be lost: the tray stays full and the
// customer goes on waiting.
TEST_F(CustomerTest, WrongTraysAreKeptByTheCook) {
    StartLevel();
    Customer* customer = WaitForOrder(*chairs[0]);
    ASSERT_NE(customer, nullptr);
    CharacterTray& tray = *cook->GetAllTrays()[0];
    tray.InsertItem(Managers::RestaurantManager::GetInstance()->GetIngredientItem(std::string("tea")));
    chairs[0]->Use(std::nullopt);
    EXPECT_TRUE(tray.IsNotEmpty());
    EXPECT_TRUE(customer->waitingOrder);
    // A drink is never a possible dish order.
    EXPECT_FALSE(manager->CheckPossibleOrder({Coffee()}));
}

// The pile is left uncollected, so the served event and the counts come with the pile and do not
// depend on the coins being taken. The event carries the restaurant's name as its text.
TEST_F(CustomerTest, TheServedEventComesOncePerPileAndDrinksRaiseNoDishEvent) {
    StartLevel();
    Customer* customer = WaitForOrder(*chairs[0]);
    ASSERT_NE(customer, nullptr);
    HandCoffee(*chairs[0]);
    RunFor(2.5);
    EXPECT_EQ(bus.Texts(NotificationEventsValue::CustomerServed), std::vector<std::string>{"CoffeeShop"});
    EXPECT_TRUE(bus.Texts(NotificationEventsValue::DishDelivered).empty());
    EXPECT_EQ(manager->CustomersServed(), 1);
    EXPECT_EQ(manager->CustomersHappy(), 1);
    EXPECT_EQ(level->GetGameplayHUD()->customersServed, 1);
}

TEST_F(CustomerTest, AServedCustomerCountsForTheDailyCustomerMissionOfItsRestaurant) {
    run->Place("prefabs/MissionManager");
    run->Step();
    // Missions count only from a certain player level, which is read from the manager and
    // therefore set after it has been placed.
    run->Profile().playerStars = Managers::MissionManager::GetInstance()->LevelToUnlockMissions();
    Managers::MissionData& client = (*Managers::MissionManager::GetInstance()->GetMissionsData())[2];
    // A target of two keeps the mission open after one customer, so the count can be read as plain
    // progress.
    client.targetAmount = 2;
    client.restaurant = "CoffeeShop";
    StartLevel();
    ASSERT_NE(WaitForOrder(*chairs[0]), nullptr);
    HandCoffee(*chairs[0]);
    RunFor(2.5);
    EXPECT_EQ(client.currentAmount, 1);
}

// The pile is not touched, so the first chair still counts as taken and the next customer has to
// appear on the second.
TEST_F(CustomerTest, AnUncollectedPileKeepsItsChairSoTheNextCustomerTakesAnother) {
    StartLevel();
    ASSERT_NE(WaitForOrder(*chairs[0]), nullptr);
    HandCoffee(*chairs[0]);
    ASSERT_TRUE(RunUntil([&] { return chairs[0]->WaitingForCollectCoins(); }, 3));
    ASSERT_TRUE(RunUntil([&] { return chairs[1]->HasOrder(); }, 12));
    EXPECT_TRUE(chairs[0]->HasOrder());
}

TEST_F(CustomerTest, TheLevelIsWonWhenEveryCustomerIsServed) {
    StartLevel();
    for (int served = 0; served < 3; ++served) {
        CustomerChairBehaviour* chair = NextWaitingChair();
        ASSERT_NE(chair, nullptr) << served;
        HandCoffee(*chair);
        ASSERT_TRUE(RunUntil([&] { return chair->WaitingForCollectCoins(); }, 3));
        chair->GetCoins();
        // Even after the third pile the level is still running at this point; the end is noticed
        // on a later frame, which the short wait after the loop provides.
        EXPECT_TRUE(level->IsGameInited()) << served;
    }
    RunFor(0.1);
    EXPECT_TRUE(manager->gameOver);
    EXPECT_FALSE(level->IsGameInited());
    EXPECT_EQ(manager->CustomersServed(), 3);
    EXPECT_GT(level->LevelCoins(), 0);
}

TEST_F(CustomerTest, CustomersWhoWaitTooLongLeaveAngryAndTheLevelEndsWithNoneServed) {
    StartLevel();
    Customer* customer = WaitForOrder(*chairs[0]);
    ASSERT_NE(customer, nullptr);
    // Half the patience leaves a ratio of about 0.5, between the limits 0.3 and 0.6, hence the
    // normal mood and its bar colour.
    RunFor(customer->waitingTime * 0.5);
    EXPECT_EQ(customer->customerState, CustomerState::Normal);
    EXPECT_EQ(customer->customerUI->waitingBarProgress->color.r, 0.97f);
    // The limit covers all three customers arriving and waiting out their patience one after
    // another.
    ASSERT_TRUE(RunUntil([&] { return manager->gameOver; }, 200));
    // Customers who leave count towards the level's total just as served ones do, so the level
    // ends instead of waiting for more.
    EXPECT_EQ(manager->customersExited, 3);
    EXPECT_EQ(manager->CustomersServed(), 0);
    EXPECT_TRUE(level->ClientsWithBadHumor());
    EXPECT_FALSE(level->IsGameInited());
}

TEST_F(CustomerTest, AContinueBringsThreeMoreCustomersLedByTheFirstOrders) {
    StartLevel();
    // Three departures are entered by hand to end the level at once, while its orders are still in
    // the queue.
    manager->customersExited = 3;
    RunFor(0.1);
    ASSERT_TRUE(manager->gameOver);
    const std::size_t queued = manager->orders.size();
    manager->TryAgain();
    // The three customers of the level plus three for the continue. The total has to grow with the
    // queue, or the level would end again on the next frame.
    EXPECT_EQ(manager->totalCustomers, 6);
    // Behind what is still queued.
    EXPECT_EQ(manager->orders.size(), queued + 3);
    EXPECT_EQ(manager->orders.back().clientId, level->Level().customerOrder[2].clientId);
    // The new orders begin right behind the old ones, so index queued holds the level's first
    // order and the back its third.
    EXPECT_EQ(manager->orders[queued].clientId, level->Level().customerOrder[0].clientId);
    EXPECT_FALSE(manager->gameOver);
    // The spawn clock starts again from the longest delay, not from where it stood when the level
    // ended.
    EXPECT_FLOAT_EQ(manager->spawTime, manager->customerSpawnMaxDelay);
}

}  // namespace
}  // namespace Brisolo::Gameplay::kitchen_test
