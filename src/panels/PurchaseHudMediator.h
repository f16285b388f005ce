#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "hud/Mediator.h"
#include "panels/PurchaseHudView.h"

namespace core {
class Timer;
}

namespace ui {

// The overlay a store integration reports to: a message while a purchase or a restore runs, and
// the outcome for one second after it ends.
class PurchaseHudMediator : public Mediator<PurchaseHudView> {
public:
    static constexpr double _delay = 1.0;  // seconds the outcome stays on screen
    static constexpr std::string_view _purchaseProcessingWord = "PURCHASE PROCESSING...";
    static constexpr std::string_view _purchaseRestoringWord = "RESTORING PURCHASES...";
    static constexpr double kNever = std::numeric_limits<float>::max();

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    void OnPurchaseClicked();
    void OnPurchaseFailed(const std::string& info);
    void OnPurchaseProcessComplete();
    void OnRestorePurchases();
    void OnRestorePurchasesEnd(const std::string& info);

    // Seconds on the game clock at which the overlay clears; kNever while nothing is to clear.
    double HideTime() const { return _hideTime; }

protected:
    void Show() override;
    void Hide() override;

private:
    void OnTick();
    void Clear();
    void ShowMessage(std::string_view text);
    double Now() const;

    std::shared_ptr<core::Timer> _timer;
    double _hideTime = kNever;
};

}  // namespace ui
