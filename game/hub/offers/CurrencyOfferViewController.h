#pragma once
// The not-enough-currency popup. Opened with a `CurrencyOfferRequest` as parameter it fills itself
// from it; callers in the hub may instead fill it, set `callback` and pop it. The callback serves
// one opening: true after a grant, false when the popup closes without one.
#include <cstdint>
#include <functional>
#include <string>

#include "game/frame/views/ViewController.h"
#include "game/progression/Currency.h"

namespace Brisolo::UI {

class CurrencyOfferView;

class CurrencyOfferViewController : public ViewController {
    ENGINE_COMPONENT(CurrencyOfferViewController, ViewController)
public:
    std::function<void(bool)> callback;

    void UpdateFields(Currency currency, const std::string& amountOffered, const std::string& price);
    // The pack was granted: the callback learns it, then the popup closes.
    void ReportGrant();
    // Counts the openings, so an answer that arrives late reaches only the opening it belongs to.
    std::uint64_t Opening() const { return opening_; }

    // Popped again while open, a new request takes the place of the one shown (whose callback
    // hears false).
    void OpenView() override;
    void OnOpen() override;
    void OnClose() override;

private:
    CurrencyOfferView* View();
    void TakeRequest();

    std::uint64_t opening_ = 0;
};

}  // namespace Brisolo::UI
