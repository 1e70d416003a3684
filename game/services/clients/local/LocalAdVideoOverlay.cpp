#include "game/services/clients/local/LocalAdVideoOverlay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/ui/FieldBinding.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalAdVideoOverlay) {
    type.Method("Close", &LocalAdVideoOverlay::Close);
}

void LocalAdVideoOverlay::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("headlineText", headlineText);
    visitor.Field("countdownText", countdownText);
    visitor.Field("closeButton", closeButton);
}

void LocalAdVideoOverlay::Awake() {
    engine::BindFieldsByName(*this);
}

void LocalAdVideoOverlay::Start() {
    if (!closeButton) return;
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(*this, [this] { Close(); });
}

void LocalAdVideoOverlay::Play(Playback playback) {
    playback_ = std::move(playback);
    remaining_ = playback_.seconds;
    playing_ = true;
    ended_ = false;
    if (headlineText) headlineText->SetText(playback_.headline);
    ShowCountdown();
}

void LocalAdVideoOverlay::Update() {
    if (!playing_ || ended_) return;
    remaining_ -= engine::Time::UnscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        ended_ = true;
        if (playback_.onEnded) playback_.onEnded();
    }
    ShowCountdown();
}

void LocalAdVideoOverlay::ShowCountdown() {
    if (!countdownText) return;
    if (ended_) {
        countdownText->SetText(playback_.endedText);
    } else {
        const int seconds = static_cast<int>(std::ceil(remaining_));
        countdownText->SetText("Ends in " + std::to_string(seconds) + " s");
    }
}

void LocalAdVideoOverlay::Close() {
    ReportClosed();
    engine::Engine::Current().Destroy(&gameObject());
}

void LocalAdVideoOverlay::OnDestroy() {
    // Taken away with its scene: the video still has to end for the client.
    ReportClosed();
}

void LocalAdVideoOverlay::ReportClosed() {
    if (closed_ || !playing_) return;
    closed_ = true;
    if (playback_.onClosed) playback_.onClosed(ended_);
}

}  // namespace Brisolo::Services
