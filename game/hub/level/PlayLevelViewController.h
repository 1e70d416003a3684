#pragma once
// The level start screen: opened by type (or by the name "PlayLevelViewController") from the hub's
// play button and the end screen's next-level action, it always shows the level at the current
// restaurant's cursor, whatever parameter it is given. Play checks the energy (short: the energy
// offer, and nothing starts), sends "level_started", closes the screen and starts the level through
// the level manager, which takes the power-ups the slots equipped.
#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/Currency.h"

namespace Brisolo::UI {

class PlayLevelView;

class PlayLevelViewController : public ViewController {
    ENGINE_COMPONENT(PlayLevelViewController, ViewController)
public:
    static constexpr const char* kSFXUseSupplies = "kSFXUseSupplies";

    engine::Ref<PlayLevelView> view;  // on the screen's content, found when the controller wakes

    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

    void PlayGame();
    // The not-enough-currency offer for that amount, at once on top, with the price text "1".
    static void OpenCurrencyOfferViewController(std::int32_t amount, Currency currency);
    // The level number at the restaurant's cursor; none (logged) when the content has no such level.
    static std::optional<std::int32_t> CurrentLevelNumber();
};

}  // namespace Brisolo::UI
