// The recipe book and its recipe card in the booted game, over CoffeeShop's first level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/level/RecipeBookOpener.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/hub/recipes/NewRecipeView.h"
#include "game/hub/recipes/RecipeBookView.h"
#include "game/hub/recipes/RecipePanelComponent.h"
#include "game/hub/recipes/RecipePopups.h"
#include "game/progression/map/PreGameView.h"
#include "tests/game/hub/LevelScreensWorld.h"

namespace Brisolo::level_screens_test {
namespace {

constexpr const char* kBook = "RecipeBookViewController";
constexpr const char* kCard = "NewRecipeViewController";

// Book and Card look the view up anew on each call and dereference the result at once, so a test
// may call them only while the booted level holds that view. The tests act through these live
// views and then let the harness run, because opening and closing take game time.
class RecipeBookTest : public LevelScreensWorld {
protected:
    static UI::RecipeBookView& Book() {
        return *engine::Engine::Current().FindObjectOfType<UI::RecipeBookView>();
    }
    static UI::NewRecipeView& Card() {
        return *engine::Engine::Current().FindObjectOfType<UI::NewRecipeView>();
    }
    // Keeps the order of cookBookItems and drops empty references and inactive slots, so an index
    // into the result is a position among the shown recipes. The pointers are borrowed from the
    // view. Call this again after the page changes instead of keeping an old list.
    static std::vector<UI::CookBookItem*> ActiveSlots() {
        std::vector<UI::CookBookItem*> active;
        for (const auto& item : Book().cookBookItems)
            if (item && item->isActive) active.push_back(item.Get());
        return active;
    }
    // A child counts only if it is active and carries a RecipePanelComponent, so hidden strips and
    // other objects under the holder do not disturb the number.
    static int StripsShown() {
        int shown = 0;
        for (const auto& child : Card().recipeHolder->Children())
            if (child->activeSelf() && child->GetComponent<UI::RecipePanelComponent>()) ++shown;
        return shown;
    }
    // A fatal assertion here leaves this helper but not the test that called it. The harness call
    // answers with a string, empty on success, and the extra second runs on after the view first
    // reports itself open.
    void OpenBook() {
        ASSERT_EQ(harness->Call("GameplayHUD.OpenCookBook"), "");
        ASSERT_TRUE(RunUntilOpen(kBook));
        harness->RunFor(1);
    }
};

TEST_F(RecipeBookTest, TheBookPausesTheLevelWhileOpenAndClosingLetsItRunAgain) {
    ASSERT_FALSE(Level()->IsPaused());
    OpenBook();
    EXPECT_TRUE(Level()->IsPaused());
    ASSERT_EQ(harness->Click("RecipeBookView.closeButton"), "");
    // The second argument turns the wait round: it runs until the book is closed, so the pause
    // flag is read after the closing has finished.
    ASSERT_TRUE(RunUntilOpen(kBook, false));
    EXPECT_FALSE(Level()->IsPaused());
}

TEST_F(RecipeBookTest, TheBookStaysShutWhileTheLevelIsPausedNotSetUpOrAnotherScreenIsOpen) {
    // state(true) puts the blocking condition in place and state(false) takes it away again, so
    // every case hands a playable level to the next one.
    struct Case {
        const char* name;
        std::function<void(bool)> state;
    };
    const std::vector<Case> cases = {
        {"paused", [](bool on) { Level()->isPaused = on; }},
        {"not set up", [](bool on) { Level()->isGameInited = !on; }},
        {"pause screen open",
         [this](bool on) {
             if (on) {
                 ViewManager::GetInstance()->OpenViewController("PauseViewController");
                 ASSERT_TRUE(RunUntilOpen("PauseViewController"));
             } else {
                 // Closing the screen is followed by clearing isPaused by hand. A pause left
                 // standing would keep the book shut for the reason the first case tests, and the
                 // opening at the end would fail.
                 ViewManager::GetInstance()->CloseViewController("PauseViewController", false);
                 ASSERT_TRUE(RunUntilOpen("PauseViewController", false));
                 Level()->isPaused = false;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.state(true);
        // The call itself still succeeds and returns an empty string. The refusal shows only in
        // the book not being open after a second.
        EXPECT_EQ(harness->Call("GameplayHUD.OpenCookBook"), "");
        harness->RunFor(1);
        EXPECT_FALSE(IsOpen(kBook));
        c.state(false);
    }
    // The control: with the three conditions undone the same call opens the book, so it was those
    // conditions that held it back.
    OpenBook();
    EXPECT_TRUE(IsOpen(kBook));
}

// A book object standing in the restaurant opens the book when a tap ends on it, under the same rules.
TEST_F(RecipeBookTest, TheBookInTheRestaurantOpensTheBookWhenTapped) {
    engine::SceneObject& book = engine::Engine::Current().CreateObject("RecipeBookObject");
    book.AddComponent<engine::BoxCollider2D>()->size = {3, 3};
    book.AddComponent<Gameplay::BookRecipeTouchActionComponent>();
    // Gives the newly built object a few frames in the running scene before the first tap lands on
    // it.
    harness->RunFor(0.1);
    // The paused tap comes first, and half a second is left for a book that should not open to
    // show up. The same tap after the pause is lifted proves that the object can be hit at all.
    Level()->isPaused = true;
    ASSERT_EQ(harness->Tap("RecipeBookObject"), "");
    harness->RunFor(0.5);
    EXPECT_FALSE(IsOpen(kBook));
    Level()->isPaused = false;
    ASSERT_EQ(harness->Tap("RecipeBookObject"), "");
    EXPECT_TRUE(RunUntilOpen(kBook));
    // Opening by tap pauses the level just as opening from the HUD does.
    EXPECT_TRUE(Level()->IsPaused());
}

TEST_F(RecipeBookTest, CoffeeShopsDishesAndDrinksFillOnePageLockedUntilTheirLevelNumber) {
    OpenBook();
    EXPECT_EQ(Book().pageText->text(), "01/01");
    const std::vector<UI::CookBookItem*> slots = ActiveSlots();
    std::vector<std::string> ids;
    // A recipe without an id becomes an empty string, which then fails the comparison below.
    for (const UI::CookBookItem* slot : slots) ids.push_back(slot->recipe.id.value_or(""));
    // Comparing whole vectors fixes both the order and the count of seven. The slot checks that
    // follow lean on this: index 0 is the coffee, index 1 the donut and index 6 the cake.
    EXPECT_EQ(ids, (std::vector<std::string>{"coffeeRecipe", "donutRecipe", "croissantRecipe", "teaRecipe",
                                             "cupcakeRecipe", "cappuccinoRecipe", "cakeRecipe"}));
    // The first level's own recipe is open; every lock names its level number, open or not.
    EXPECT_TRUE(slots[0]->isOpen);
    EXPECT_FALSE(slots[0]->lockPanel->activeSelf());
    EXPECT_EQ(slots[0]->lockText->text(), "Level 1");
    EXPECT_FALSE(slots[1]->isOpen);
    EXPECT_TRUE(slots[1]->lockPanel->activeSelf());
    EXPECT_EQ(slots[6]->lockText->text(), "Level 13");
    EXPECT_EQ(slots[6]->recipeNameText->text(), "Slice of Cake");
}

// Seven shipped recipes plus two repeats make nine. A page shows eight slots, so the first page is
// full and the second holds one. A change in the number of shipped recipes changes these figures
// too.
TEST_F(RecipeBookTest, NineRecipesPageRoundAndOnlyTheShownSlotsAreActive) {
    OpenBook();
    // A copy, so the book's own list is untouched until UpdateBoardContent is given the longer
    // one. The repeated entries also show that duplicates take up slots of their own.
    std::vector<Models::RecipesModel> nine = Book().recipes;
    nine.push_back(nine[0]);
    nine.push_back(nine[1]);
    Book().UpdateBoardContent(nine);
    EXPECT_EQ(Book().pageText->text(), "01/02");
    EXPECT_EQ(ActiveSlots().size(), 8u);
    ASSERT_EQ(harness->Click("RecipeBookView.nextPageButton"), "");
    EXPECT_EQ(Book().pageText->text(), "02/02");
    EXPECT_EQ(ActiveSlots().size(), 1u);
    // Next on the last page goes round to the first, and previous on the first page goes round to
    // the last.
    ASSERT_EQ(harness->Click("RecipeBookView.nextPageButton"), "");
    EXPECT_EQ(Book().pageText->text(), "01/02");
    ASSERT_EQ(harness->Click("RecipeBookView.previousPageButton"), "");
    EXPECT_EQ(Book().pageText->text(), "02/02");
}

TEST_F(RecipeBookTest, AnOpenRecipeOpensItsCardOverTheBookWithOnlyAClose) {
    OpenBook();
    // The second slot is the donut, still locked in the first level. Its click must do nothing,
    // which is checked after half a second in which a card could have appeared.
    UI::CookBookItem* locked = ActiveSlots()[1];
    locked->OnClick();
    harness->RunFor(0.5);
    EXPECT_FALSE(IsOpen(kCard));

    ActiveSlots()[0]->OnClick();
    ASSERT_TRUE(RunUntilOpen(kCard));
    EXPECT_TRUE(IsOpen(kBook));
    EXPECT_EQ(Card().activeRecipesModel.id, "coffeeRecipe");
    // Opened from a slot, the card shows its close button and hides the confirm and skip area and
    // the new-recipe mark. The level card test below expects the exact opposite.
    EXPECT_TRUE(Card().closeButton->activeSelf());
    EXPECT_FALSE(Card().buttonsContainer->activeSelf());
    EXPECT_FALSE(Card().newRecipeImage->activeSelf());
    EXPECT_EQ(Card().recipeNameText->text(), "Coffee");
    EXPECT_EQ(StripsShown(), 1);

    Card().closeButton->GetComponent<engine::Button>()->Click();
    // Closing the card must take away just the card: the book stays open beneath it and goes on
    // pausing the level.
    ASSERT_TRUE(RunUntilOpen(kCard, false));
    EXPECT_TRUE(IsOpen(kBook));
    EXPECT_TRUE(Level()->IsPaused());

    // The second opening guards against strips piling up. If those of the first visit stayed
    // visible, the count would be 2 instead of 1.
    ActiveSlots()[0]->OnClick();
    ASSERT_TRUE(RunUntilOpen(kCard));
    EXPECT_EQ(StripsShown(), 1);
}

// CoffeeShop's first level: the level card has no skip button and its confirm button sits alone in
// the middle; confirm shows the start banner 2 s after the press and closes it at 5 s.
TEST_F(RecipeBookTest, TheLevelCardStartsTheLevelOnATimerAfterConfirm) {
    // The level's own start banner has come and gone.
    harness->RunFor(5);
    // Opened by name and not from a slot, the card takes the level's own recipe and its other
    // form, with the confirm button and the new-recipe mark but no close button.
    ViewManager::GetInstance()->OpenViewController(kCard);
    ASSERT_TRUE(RunUntilOpen(kCard));
    EXPECT_EQ(Card().activeRecipesModel.id, "coffeeRecipe");
    EXPECT_TRUE(Card().buttonsContainer->activeSelf());
    EXPECT_TRUE(Card().newRecipeImage->activeSelf());
    EXPECT_FALSE(Card().closeButton->activeSelf());
    EXPECT_FALSE(Card().skipTutorialButton->GetSceneObject()->activeSelf());
    auto* confirm = Card().confirmButton->GetSceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(confirm->AnchoredPosition().x, 0);

    engine::SceneObject* banner = Level()->startPanel.Get();
    ASSERT_NE(banner, nullptr);
    // The banner is switched off first, so if it is active later, the confirm press must have
    // brought it back.
    banner->SetActive(false);
    ASSERT_EQ(harness->Click("NewRecipeView.confirmButton"), "");
    // Counted from the press, the checks fall at 1.5, 2.5 and 5.5 seconds: before the banner is
    // due at 2, while it shows, and after it closes at 5. The card itself must be gone by the
    // first of them.
    harness->RunFor(1.5);
    EXPECT_FALSE(IsOpen(kCard));
    EXPECT_FALSE(banner->activeSelf());
    harness->RunFor(1);
    EXPECT_TRUE(banner->activeSelf());
    harness->RunFor(3);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(RecipeBookTest, SkipMarksTheTutorialSkippedAndClosesTheCard) {
    ViewManager::GetInstance()->OpenViewController(kCard);
    ASSERT_TRUE(RunUntilOpen(kCard));
    // No restaurant scene holds a tutorial manager yet.
    auto* tutorial = Gameplay::TutorialManager::GetInstance();
    if (!tutorial)
        tutorial =
            engine::Engine::Current().CreateObject("Tutorial").AddComponent<Gameplay::TutorialManager>();
    // The flag is read from this pointer further down, so it must be the very instance that
    // GetInstance hands out, whether it was found or just created.
    ASSERT_EQ(Gameplay::TutorialManager::GetInstance(), tutorial);
    // The method is called directly because the card hides its skip button in this level.
    Card().SkipTutorial();
    EXPECT_TRUE(tutorial->HasSkippedTutorial);
    EXPECT_TRUE(RunUntilOpen(kCard, false));
}

TEST_F(RecipeBookTest, TheMoreRecipesPopupOpensFromTheRestaurantsRecipeButtonAndCloses) {
    auto* overview = engine::Engine::Current().FindObjectOfType<UI::PreGameView>(true);
    ASSERT_NE(overview, nullptr);
    overview->OpenRecipePanel();
    ASSERT_TRUE(RunUntilOpen("GetMoreRecipesViewController"));
    ASSERT_EQ(harness->Click("GetMoreRecipesViewController.closeButton"), "");
    EXPECT_TRUE(RunUntilOpen("GetMoreRecipesViewController", false));
}

// No scene holds the missing-ingredient popup: asking for it changes nothing.
TEST_F(RecipeBookTest, APopupNoSceneHoldsIsReportedAndNothingOpens) {
    UI::OpenPopupIfPresent("RemainingRecipesViewController");
    harness->RunFor(0.5);
    EXPECT_FALSE(IsOpen("RemainingRecipesViewController"));
    // Checking for any open view also catches a different screen opening in place of the one asked
    // for.
    EXPECT_FALSE(ViewManager::GetInstance()->HasAnyViewOpened());
}

}  // namespace
}  // namespace Brisolo::level_screens_test
