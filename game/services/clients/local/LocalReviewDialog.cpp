/*
 * Keeps the chosen rating in stars_ and draws it. A tap or a script goes through Rate, which
 * stores the number and refreshes the row and the confirm button; the closing answer then reports
 * stars_ to the callback given to Show.
 */
#include "game/services/clients/local/LocalReviewDialog.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/frame/widgets/ButtonWiring.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalReviewDialog) {
    type.Method("Rate", &LocalReviewDialog::Rate);
}

void LocalReviewDialog::VisitFields(engine::FieldVisitor& visitor) {
    LocalDialog::VisitFields(visitor);
    visitor.Field("starsRow", starsRow);
}

void LocalReviewDialog::Start() {
    LocalDialog::Start();
    if (starsRow) {
        int number = 0;
        for (const auto& star : starsRow->Children()) {
            if (++number > kMaxStars) break;
            engine::Ref<engine::Button> button(star->GetComponent<engine::Button>());
            // The lambda copies number, so each button keeps its own place in the row, counted
            // from 1.
            UI::WireButton(*this, button, [this, number] { Rate(number); });
        }
    }
    ShowStars();
}

void LocalReviewDialog::Show(std::function<void(int stars)> onAnswer) {
    Listen([this, onAnswer = std::move(onAnswer)](bool confirmed) {
        // Cancelling reports 0 even after a choice: four stars followed by "Not now" gives 0, not
        // 4.
        if (onAnswer) onAnswer(confirmed ? stars_ : 0);
    });
}

void LocalReviewDialog::Rate(int stars) {
    // Rate(9) stores 5 and Rate(0) stores 1, so a rating once chosen cannot go back to none.
    stars_ = std::clamp(stars, 1, kMaxStars);
    ShowStars();
}

void LocalReviewDialog::ShowStars() {
    // With stars_ still 0, as on opening, confirm stays disabled.
    if (confirmButton) confirmButton->interactable = stars_ > 0;
    if (!starsRow) return;
    int number = 0;
    for (const auto& star : starsRow->Children())
        if (engine::SceneObject* filled = star->FindChild("Filled")) filled->SetActive(++number <= stars_);
}

}  // namespace Brisolo::Services
