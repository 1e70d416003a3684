#pragma once
// The power-up selection popup, opened for one pre-level slot (a PowerUpSelectionRequest, or a bare
// slot index for the row it served last): one card per unlocked power-up not chosen yet in that row,
// with its count, a gem price to buy one more and a button to take it into the level.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"
#include "game/meta/powerups/PowerUpData.h"
#include "game/meta/powerups/selection/PowerUpSelectionBox.h"
#include "game/meta/powerups/slots/PowerUpPreGameSlotRow.h"

namespace Brisolo::UI {

class PowerUpSelectionView;

class PowerUpSelectionViewController : public ViewController {
    ENGINE_COMPONENT(PowerUpSelectionViewController, ViewController)
public:
    static constexpr const char* kSFXUsePowerUp = "kSFXUsePowerUp";

    engine::Ref<PowerUpSelectionView> view;  // found on this object when it wakes
    std::map<std::string, engine::Ref<PowerUpSelectionBox>> powerUpSelectionBoxes;  // by icon name
    engine::Ref<PowerUpPreGameSlotRow> row;
    std::int32_t slotIndex = 0;
    std::vector<std::string> selectedPowerUps;

    void OnAwake() override;
    void OnOpen() override;

    // Gems at least the amount; PayWithHC spends them when they are.
    bool HasEnougHC(std::int32_t amount) const;
    bool PayWithHC(std::int32_t amount);
    // Closes the popup, then shows the power-up chosen in its slot of the row and equips it.
    void UsePowerUp(const PowerUpData& data);

private:
    void TakeRequest();
    void CreatePowerUpSelectionBoxes();
};

}  // namespace Brisolo::UI
