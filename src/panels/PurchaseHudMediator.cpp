/*
 * Shows store progress on an overlay and takes it down by a deadline. A purchase or restore click
 * puts up a message with the background; the outcome sets _hideTime, and OnTick clears the overlay
 * once the timer reaches it. Clear returns _hideTime to kNever, so later ticks do nothing.
 */
#include "panels/PurchaseHudMediator.h"

#include "core/Timer.h"

namespace ui {

void PurchaseHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&PurchaseHudMediator::_timer);
    Mediator<PurchaseHudView>::DeclareInjectedFields(fields);
}

void PurchaseHudMediator::Show() {
    Clear();
    _subscriptions.Add(_timer->TICK(), this, &PurchaseHudMediator::OnTick);
}

void PurchaseHudMediator::Hide() {
    if (PurchaseHudView* view = View()) view->SetBackgroundVisible(false);
}

void PurchaseHudMediator::OnTick() {
    if (Now() >= _hideTime) Clear();
}

void PurchaseHudMediator::Clear() {
    _hideTime = kNever;
    if (PurchaseHudView* view = View()) {
        view->SetInfo("");
        view->SetBackgroundVisible(false);
    }
}

void PurchaseHudMediator::ShowMessage(std::string_view text) {
    if (PurchaseHudView* view = View()) {
        view->SetInfo(std::string(text));
        view->SetBackgroundVisible(true);
    }
}

void PurchaseHudMediator::OnPurchaseClicked() {
    ShowMessage(_purchaseProcessingWord);
}

void PurchaseHudMediator::OnRestorePurchases() {
    ShowMessage(_purchaseRestoringWord);
}

// Changes the text alone, relying on the background ShowMessage raised. A failure at 12.0 sets
// _hideTime to 13.0, and the first tick at or past that clears it.
void PurchaseHudMediator::OnPurchaseFailed(const std::string& info) {
    if (PurchaseHudView* view = View()) view->SetInfo(info);
    _hideTime = Now() + _delay;
}

void PurchaseHudMediator::OnRestorePurchasesEnd(const std::string& info) {
    OnPurchaseFailed(info);
}

void PurchaseHudMediator::OnPurchaseProcessComplete() {
    _hideTime = Now() + _delay;
}

double PurchaseHudMediator::Now() const {
    return _timer->GetTime();
}

}  // namespace ui
