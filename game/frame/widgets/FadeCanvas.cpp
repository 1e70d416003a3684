#include "game/frame/widgets/FadeCanvas.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTweens.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(FadeCanvas) {}

void FadeCanvas::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("Fader", Fader);
}

void FadeCanvas::Awake() {
    if (!Group()) engine::Log::Error("FadeCanvas \"{}\" has no fading group to fade", gameObject().Name());
}

engine::FadingGroup* FadeCanvas::Group() {
    // Looked up again when needed: a fade asked for by a neighbour that woke first still finds it.
    if (!Fader) Fader = gameObject().GetComponent<engine::FadingGroup>();
    return Fader.Get();
}

void FadeCanvas::OnDestroy() {
    tween_.Kill();
}

void FadeCanvas::FadeIn(std::function<void()> actionOnComplete) {
    Fade(0, 1, std::move(actionOnComplete));
}

void FadeCanvas::FadeOut(std::function<void()> actionOnComplete) {
    Fade(1, 0, std::move(actionOnComplete));
}

void FadeCanvas::Fade(float from, float to, std::function<void()> actionOnComplete) {
    tween_.Kill();
    engine::FadingGroup* fader = Group();
    if (!fader) {
        // Nothing to fade: the screen goes on at once rather than waiting for a fade that never comes.
        if (actionOnComplete) actionOnComplete();
        return;
    }
    const bool covering = to > from;
    fader->alpha = from;
    if (covering) fader->blocksTouches = true;
    tween_ = engine::FadeTo(*fader, to, kFadeSeconds)
                 .OnComplete([fader, covering, action = std::move(actionOnComplete)] {
                     if (!covering) fader->blocksTouches = false;
                     if (action) action();
                 });
}

}  // namespace Brisolo
