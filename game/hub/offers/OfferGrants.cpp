/*
 * Routes a credit to the matching wallet call and opens or closes screens by controller type, so
 * the offer views share one set of checks.
 */
#include "game/hub/offers/OfferGrants.h"

#include "engine/core/Log.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerEconomyManager.h"

namespace Brisolo::UI {

void CreditWallet(Currency currency, int amount) {
    // Comes before the wallet check, so a bundle with 0 energy passes silently even when there is
    // no wallet.
    if (amount == 0) return;
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    if (!economy || amount < 0) {
        // A missing wallet is the reason logged even if the amount is negative too; -5 with a
        // wallet logs "not a positive amount".
        engine::Log::Error("Offers: {} of currency {} not credited: {}", amount, static_cast<int>(currency),
                           economy ? "not a positive amount" : "no wallet");
        return;
    }
    switch (currency) {
        case Currency::SC:
            economy->AddSC(amount);
            return;
        case Currency::HC:
            economy->AddHC(amount);
            return;
        case Currency::Energy:
            economy->AddEnergy(amount, true);
            return;
    }
}

void OpenOfferView(const ViewType& type) {
    ViewManager* views = ViewManager::GetInstance();
    if (!views || !views->GetViewController(type)) {
        engine::Log::Error("Missing ViewController! Target ViewController object may be deactivated");
        return;
    }
    views->OpenViewController(type);
}

void CloseOfferView(const ViewType& type) {
    if (ViewManager* views = ViewManager::GetInstance()) views->CloseViewController(type, true);
}

}  // namespace Brisolo::UI
