/*
 * Runs the download screen from the first message to the scene that follows it. StartConfig stores
 * the size and keys and connects the button; a press swaps the button group for the bar and starts
 * the routine, which polls the download once a frame. Two pieces of state steer it: download_ is
 * set while a download is held and blocks a second one, and hasError tells the next press to put
 * the size message back. Success leads on to the next scene, while failure brings back the button
 * for another attempt.
 */
#include "game/flow/startup/PopUpDLCView.h"

#include <algorithm>
#include <utility>

#include "engine/assets/RemoteContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FieldBinding.h"
#include "game/flow/startup/SplashScreen.h"
#include "game/localization/LocalizationComponent.h"
#include "game/localization/LocalizationExtension.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(PopUpDLCView) {
    type.Method("OnDownloadPressed", &PopUpDLCView::OnDownloadPressed);
}

void PopUpDLCView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("message", message);
    visitor.Field("downloadComponent", downloadComponent);
    visitor.Field("downloadButton", downloadButton);
    visitor.Field("progressComponent", progressComponent);
    visitor.Field("slider", slider);
    visitor.Field("fadeCanvas", fadeCanvas);
}

void PopUpDLCView::Awake() {
    engine::BindFieldsByName(*this);
}

// A screen that goes away in mid-download still holds the handle, so it is given back here. After
// a finished download the handle is already empty and nothing happens.
void PopUpDLCView::OnDestroy() {
    ReleaseDownload();
}

std::string PopUpDLCView::FormatSize(float sizeInMB) {
    return engine::Format("{0:0.##}", sizeInMB);
}

float PopUpDLCView::BarValue(float progress) {
    const int percent = static_cast<int>(std::clamp(progress, 0.0f, 1.0f) * 100.0f);
    return static_cast<float>(percent) / 100.0f;
}

void PopUpDLCView::StartConfig(float sizeInMB, std::vector<std::string> keys) {
    downloadSizeInMB = sizeInMB;
    remoteAssetKeys = std::move(keys);
    ShowDescription();
    if (downloadButton) {
        // The subscription is kept in a member because the handler uses this view; assigning it
        // again on another call replaces the earlier one.
        buttonHandler_ = downloadButton->onClick.Subscribe([this] { OnDownloadPressed(); });
    } else {
        engine::Log::Error("The download screen has no download button");
    }
    if (fadeCanvas) fadeCanvas->FadeOut();
}

void PopUpDLCView::ShowDescription() {
    if (!message) return;
    // The text goes through the localization component beside the label, with the formatted size
    // as its one argument. Without that component the label keeps what it had.
    auto* localized = message->gameObject().GetComponent<LocalizationSystem::LocalizationComponent>();
    if (!localized) {
        engine::Log::Error("The download screen's message has no localized text");
        return;
    }
    localized->UpdateText(DOWNLOAD_LOCALE_KEY, {FormatSize(downloadSizeInMB)});
}

void PopUpDLCView::SetBar(float value) {
    if (slider) slider->SetValue(value);
}

// The two groups are opposites: showing the button hides the bar, and the other way round.
void PopUpDLCView::ShowDownloadGroup(bool show) {
    if (downloadComponent) downloadComponent->SetActive(show);
    if (progressComponent) progressComponent->SetActive(!show);
}

void PopUpDLCView::ShowDownloadError() {
    LocalizationSystem::LocalizationExtension::SetLocalizedText(message.Get(), DOWNLOAD_ERROR_LOCALE_KEY);
    ShowDownloadGroup(true);
    hasError = true;
}

void PopUpDLCView::OnDownloadPressed() {
    if (download_) return;  // one download at a time
    ShowDownloadGroup(false);
    // Only a retry needs this: the label still shows the error and the bar may have stopped
    // partway, so both go back to their starting state.
    if (hasError) {
        hasError = false;
        ShowDescription();
        SetBar(0);
    }
    StartRoutine(DownloadRoutine());
}

engine::Routine PopUpDLCView::DownloadRoutine() {
    auto* remote = engine::Engine::Current().Service<engine::RemoteContent>();
    if (!remote) {
        engine::Log::Error("No remote content service: the download cannot start");
        // download_ is still empty here, so the next press passes the check in OnDownloadPressed
        // and tries again.
        ShowDownloadError();
        co_return;
    }
    // One merged set: a key named twice asks for its packs once.
    std::vector<std::string> keys = remoteAssetKeys;
    // unique removes only neighbouring duplicates, so the keys must be sorted first: b, a, b
    // becomes a, b, b and then a, b. The work is done on a copy, which leaves remoteAssetKeys
    // intact for a retry.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    download_ = remote->DownloadDependenciesAsync(std::move(keys));
    while (!download_->IsDone()) {
        SetBar(BarValue(download_->Progress()));
        co_await engine::NextFrame();
    }
    if (download_->Succeeded()) {
        SetBar(1);
        ReleaseDownload();
        if (fadeCanvas) {
            // The next scene loads from the fade's callback, so the switch waits for the fade. The
            // callback captures nothing and does not depend on this view.
            fadeCanvas->FadeIn([] { LoadConsentOrLaunchScene(); });
        } else {
            LoadConsentOrLaunchScene();
        }
    } else {
        // The error text is read from the handle, so this must come before ReleaseDownload empties
        // it. The release then lets the button start a new download.
        engine::Log::Error("The remote content download failed: {}", download_->Error());
        ShowDownloadError();
        ReleaseDownload();
    }
}

void PopUpDLCView::ReleaseDownload() {
    if (!download_) return;
    // This also runs from OnDestroy, so it allows for there being no current engine or no content
    // service; the handle is then just dropped.
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (auto* remote = engine ? engine->Service<engine::RemoteContent>() : nullptr)
        remote->Release(download_);
    download_.reset();
}

}  // namespace Brisolo
