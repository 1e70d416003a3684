/*
 * Passes a currency request to the view and answers its callback at most once: true from
 * ReportGrant, false on closing or replacement. Each of these paths moves the callback out and
 * clears the member before calling it, so a callback that opens or closes the popup again can't be
 * answered twice.
 */
#include "game/hub/offers/CurrencyOfferViewController.h"

#include <any>

#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/progression/CurrencyOfferRequest.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(CurrencyOfferViewController) {}

CurrencyOfferView* CurrencyOfferViewController::View() {
    return gameObject().GetComponent<CurrencyOfferView>();
}

void CurrencyOfferViewController::UpdateFields(Currency currency, const std::string& amountOffered,
                                               const std::string& price) {
    if (CurrencyOfferView* view = View()) view->UpdateFields(currency, amountOffered, price);
}

void CurrencyOfferViewController::OpenView() {
    if (!IsViewOpenned()) {
        ViewController::OpenView();
        return;
    }
    // The pointer form of any_cast gives null instead of throwing, so opening again without a
    // request leaves the shown offer and its callback alone.
    if (!std::any_cast<Managers::CurrencyOfferRequest>(&parameter)) return;
    // Saved before TakeRequest overwrites it, and called last, once the new offer is in place.
    std::function<void(bool)> replaced = std::move(callback);
    callback = nullptr;
    ++opening_;
    TakeRequest();
    if (replaced) replaced(false);
}

void CurrencyOfferViewController::OnOpen() {
    ++opening_;
    TakeRequest();
}

void CurrencyOfferViewController::TakeRequest() {
    // Without a request, a callback set directly by the caller is kept.
    if (auto* request = std::any_cast<Managers::CurrencyOfferRequest>(&parameter)) {
        UpdateFields(request->currency, request->amountOffered, request->price);
        callback = std::move(request->callback);
    }
    parameter.reset();
}

void CurrencyOfferViewController::ReportGrant() {
    // Emptied before the close below, otherwise OnClose would report false after the true.
    std::function<void(bool)> report = std::move(callback);
    callback = nullptr;
    if (report) report(true);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<CurrencyOfferViewController>(true);
}

void CurrencyOfferViewController::OnClose() {
    ViewController::OnClose();
    // Closed without a grant: the feature must not go on as if the player had paid.
    std::function<void(bool)> report = std::move(callback);
    callback = nullptr;
    if (report) report(false);
}

}  // namespace Brisolo::UI
