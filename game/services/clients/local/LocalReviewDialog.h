#pragma once
// The local review flow's dialog in a window run: five stars the player taps to choose a rating,
// "Rate now" (confirm, usable once a star is chosen) and "Not now" (cancel). Each star of
// `starsRow` is a button whose child "Filled" shows while the star is part of the rating.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/services/clients/local/LocalDialog.h"

namespace Brisolo::Services {

class LocalReviewDialog : public LocalDialog {
    ENGINE_COMPONENT(LocalReviewDialog, LocalDialog)
public:
    static constexpr int kMaxStars = 5;

    engine::Ref<engine::SceneObject> starsRow;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    // `onAnswer` hears the stars given, 0 when the player chose "Not now".
    void Show(std::function<void(int stars)> onAnswer);
    // Chooses `stars` (clamped to 1..5), as a tap on that star does.
    void Rate(int stars);
    int Stars() const { return stars_; }

private:
    void ShowStars();

    int stars_ = 0;
};

}  // namespace Brisolo::Services
