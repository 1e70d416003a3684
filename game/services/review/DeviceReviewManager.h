#pragma once
// The settings' review button: the store's in-app review at most once a month (a press more than
// daysToTryNewAndroidIAR whole days after the last request), the game's store page otherwise. The
// last request's time is kept per device in the stored settings under "LastOpenIAR". Created on
// first use and kept for the run, so the button works from any scene.
#include <string>

#include "game/frame/Singleton.h"

namespace Brisolo {

class DeviceReviewManager : public Singleton<DeviceReviewManager> {
    ENGINE_COMPONENT(DeviceReviewManager, engine::Component)
public:
    static constexpr const char* FullTypeName = "DeviceReviewManager";
    static constexpr const char* LastOpenIARKey = "LastOpenIAR";
    static constexpr const char* StorePagePrefix = "market://details?id=";

    bool inRequest = false;
    int daysToTryNewAndroidIAR = 30;

    void CheckDateIAR();
    void OpenRateReview();
    // Frees the button a moment after a review flow ended.
    void EndRequest();

private:
    void SaveDataAndOpenIAR();
    void LaunchReview(const std::string& info);

    std::string _storeReviewInfo;
};

}  // namespace Brisolo
