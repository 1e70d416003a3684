#pragma once
// The upgrade shop's widgets: three tabs over the stations, ingredients and decorations sections,
// the coin and gem counters (shown once the screen has opened, counting toward the wallet) and the
// close button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/content/Upgradable.h"
#include "game/frame/widgets/CurrencyDisplay.h"
#include "game/progression/upgrades/SectionButton.h"
#include "game/progression/upgrades/SectionShop.h"

namespace Brisolo::UI {

class UpgradeShopView : public engine::Component {
    ENGINE_COMPONENT(UpgradeShopView, engine::Component)
public:
    static constexpr const char* kSFXButtonOut = "kSFXButtonOut";

    engine::Ref<SectionButton> sectionStations;
    engine::Ref<SectionButton> sectionIngredients;
    engine::Ref<SectionButton> sectionDecorations;
    engine::Ref<CurrencyDisplay> scText;
    engine::Ref<CurrencyDisplay> hcText;
    engine::Ref<engine::SceneObject> scObject;
    engine::Ref<engine::SceneObject> hcObject;
    engine::Ref<engine::Button> closeButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // The section panels in tab order, stations first.
    std::vector<SectionShop*> sectionShops() const;
    void CreateObjects();
    void Init(const std::vector<Models::Upgradable>& upgradables);
    void ChangeSectionSelected(SectionButton& sectionSelected);
    // The item's tab, then the item; a beverage (no section) changes nothing.
    void ChangeToSectionAndUpgrade(const Models::Upgradable& upgradable);
    void ShowHideCoins(bool show);
    void SetInitialCurrencyValues();
    void OnEconomyChange();
    void ResetValues();
    void CloseView();
    void PlayButtonSound();

private:
    std::vector<SectionButton*> Tabs() const;
    void Bind();
    bool bound_ = false;
};

}  // namespace Brisolo::UI
