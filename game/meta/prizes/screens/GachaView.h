#pragma once
// The prize machine's screen: five trays, the wallet's coins and gems, the description of the next
// pull's price, the close button and the button to the prize list. Its truth is the saved set: every
// opening rebuilds the trays from it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/widgets/CurrencyDisplay.h"
#include "game/meta/prizes/screens/GachaTray.h"
#include "game/progression/records/GachaPrizeSavedInfo.h"

namespace Brisolo::UI {

class GachaViewController;

class GachaView : public engine::Component {
    ENGINE_COMPONENT(GachaView, engine::Component)
public:
    static constexpr const char* kAmount = "amount";

    std::vector<engine::Ref<GachaTray>> trays;  // tray i at index i
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> closeButton, showPrizesButton;
    engine::Ref<CurrencyDisplay> hcText, scText;
    engine::Ref<engine::SceneObject> scObject, hcObject;
    Managers::GachaPrizeSavedInfo currentGachaInfo;  // the last prize shown on a tray

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void InitTrays();
    // A collected prize on its tray; an uncollected one is ignored. `openTray` opens the tray once its
    // picture is asked for (a reopened machine); a pull opens it when its prize popup closes.
    void UpdatePrize(const Managers::GachaPrizeSavedInfo& gachaInfo, bool openTray = false);
    void UpdateDescriptionText(bool allPrizesCollected);
    void UpdateDescriptionText(const std::string& text, std::int32_t price);
    bool AllPrizesCollected() const;
    void ShowHideCoins(bool show);
    void ShowContent(std::int32_t trayIndex);
    void LoadRestaurant(const std::string& restaurantId, engine::SceneObject* holder,
                        const std::string& prizeTitle, std::function<void()> callback);
    // Refused while the pull's video offer is open.
    void CloseView();
    void OpenAvailablePrizesPopup();

private:
    GachaViewController* Controller() const;
    GachaTray* Tray(std::int32_t index) const;
    void OnEconomyChange();
};

}  // namespace Brisolo::UI
