#pragma once
// The rate pop-up: confirm opens the store page and marks the profile as rated, cancel closes.
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class RatingViewController : public ViewController {
    ENGINE_COMPONENT(RatingViewController, ViewController)
public:
    static constexpr const char* kSFXRatingPopup = "kSFXRatingPopup";

    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OpenView() override;

    void Confirm();
    void Cancel();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void CloseRating();
};

}  // namespace Brisolo::UI
