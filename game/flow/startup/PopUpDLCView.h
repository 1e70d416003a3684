#pragma once
// The remote-content download screen (build scene 1, opened over the splash): tells the player how
// many megabytes are missing, downloads them when the button is pressed with a bar that moves in 1 %
// steps, and then covers the screen and goes on to the consent or launch scene. A failed download
// shows an error and the button again, from which the player starts the whole download anew.
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frame/widgets/FadeCanvas.h"

namespace Brisolo {

class PopUpDLCView : public engine::Component {
    ENGINE_COMPONENT(PopUpDLCView, engine::Component)
public:
    static constexpr const char* DOWNLOAD_LOCALE_KEY = "downloadContentNeededLocaleKey";
    static constexpr const char* DOWNLOAD_ERROR_LOCALE_KEY = "errorDownloadContentNeededLocaleKey";

    // Bound by name from the layout when not authored.
    engine::Ref<engine::Text> message;  // the size message or the error
    engine::Ref<engine::SceneObject> downloadComponent;
    engine::Ref<engine::Button> downloadButton;
    engine::Ref<engine::SceneObject> progressComponent;
    engine::Ref<engine::Slider> slider;  // 0 to 1
    engine::Ref<FadeCanvas> fadeCanvas;

    float downloadSizeInMB = 0;
    bool hasError = false;
    std::vector<std::string> remoteAssetKeys;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;

    // Called by the splash once this scene has loaded.
    void StartConfig(float sizeInMB, std::vector<std::string> keys);
    // The download failed (or its size could not be learnt): the error and the button again.
    void ShowDownloadError();
    // The download button's handler.
    void OnDownloadPressed();

    // The size as the message shows it: at most two decimals, trailing zeros dropped ("12.5", "3").
    static std::string FormatSize(float sizeInMB);
    // The bar's value for a download progress: whole percents, cut toward zero.
    static float BarValue(float progress);

private:
    void ShowDescription();
    void SetBar(float value);
    void ShowDownloadGroup(bool show);
    engine::Routine DownloadRoutine();
    void ReleaseDownload();

    engine::AsyncHandle<std::int64_t> download_;
    engine::Subscription buttonHandler_;
};

}  // namespace Brisolo
