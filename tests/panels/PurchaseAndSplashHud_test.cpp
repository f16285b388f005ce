/*
 * Drives the purchase and splash panels by game time. The purchase tests send start, outcome and
 * failure calls to one mediator and read the message and dimming back from the view after waiting
 * on the clock. The splash tests save a hotel before Start(), show the panel and step frames until
 * it hides itself. Both depend on the fixture's clock moving only through Step().
 */
#include <gtest/gtest.h>

#include <string>

#include "config/HotelConfig.h"
#include "core/Timer.h"
#include "panels/PanelsFixture.h"
#include "panels/PurchaseHudMediator.h"
#include "panels/SplashScreenHudMediator.h"

namespace {

using ui::PurchaseHudMediator;
using ui::SplashScreenHudMediator;

class PurchaseHud : public ui::testing::PanelsFixture {
protected:
    void SetUp() override {
        Start();
        _mediator = _hudManager->ShowAdditional<PurchaseHudMediator>();
    }
    std::string Info() const { return _purchase->_infoText->GetText(); }
    bool Dimmed() const { return _purchase->BackgroundVisible(); }
    // Frames until the game clock has moved on by this much.
    void Wait(double seconds) {
        // The end is fixed before stepping, so a wait can run over by part of a frame. The tests
        // therefore check at a margin around the one-second mark.
        const double end = _timer->GetTime() + seconds;
        while (_timer->GetTime() < end) Step();
    }

    std::shared_ptr<PurchaseHudMediator> _mediator;
};

TEST_F(PurchaseHud, StaysInvisibleUntilAPurchaseAndClearsOneSecondAfterItsOutcome) {
    EXPECT_TRUE(_purchase->IsActive());
    EXPECT_EQ(Info(), "");
    EXPECT_FALSE(Dimmed());

    _mediator->OnPurchaseClicked();
    EXPECT_EQ(Info(), "PURCHASE PROCESSING...");
    EXPECT_TRUE(Dimmed());
    Wait(3.0);  // no outcome yet: the message stays
    EXPECT_EQ(Info(), "PURCHASE PROCESSING...");

    _mediator->OnPurchaseProcessComplete();
    Wait(0.9);
    EXPECT_EQ(Info(), "PURCHASE PROCESSING...");
    EXPECT_TRUE(Dimmed());
    // Now about 1.1 s after the outcome, past the one second the message stays; at 0.9 s it was
    // still there.
    Wait(0.2);
    EXPECT_EQ(Info(), "");
    EXPECT_FALSE(Dimmed());
    // Clearing also resets the hide time, so no further clearing is pending before the restore
    // begins.
    EXPECT_EQ(_mediator->HideTime(), PurchaseHudMediator::kNever);

    _mediator->OnRestorePurchases();
    EXPECT_EQ(Info(), "RESTORING PURCHASES...");
    _mediator->OnRestorePurchasesEnd("Nothing to restore");
    EXPECT_EQ(Info(), "Nothing to restore");
    Wait(1.1);
    EXPECT_EQ(Info(), "");
}

TEST_F(PurchaseHud, ASecondFailureReplacesTheFirstAndMovesTheClearing) {
    _mediator->OnPurchaseClicked();
    _mediator->OnPurchaseFailed("Payment declined");
    Wait(0.6);
    _mediator->OnPurchaseFailed("Store unavailable");
    EXPECT_EQ(Info(), "Store unavailable");
    Wait(0.6);  // 1.2 s after the first failure, 0.6 s after the second
    EXPECT_EQ(Info(), "Store unavailable");
    EXPECT_TRUE(Dimmed());
    // About 1.1 s after the second failure, which is the one the clearing time counts from.
    Wait(0.5);
    EXPECT_EQ(Info(), "");
    EXPECT_FALSE(Dimmed());
}

TEST_F(PurchaseHud, AnOutcomeWithoutAProcessingMessageShowsWithoutDimmingAndClears) {
    _mediator->OnPurchaseFailed("Cancelled");
    EXPECT_EQ(Info(), "Cancelled");
    // Dimming comes with the processing message, so a bare outcome changes the text alone.
    EXPECT_FALSE(Dimmed());
    Wait(1.1);
    EXPECT_EQ(Info(), "");
}

class SplashHud : public ui::testing::PanelsFixture {
protected:
    SplashHud() {
        // Only hotels 1 and 2 are configured, which makes the saved hotel 7 below one without an
        // entry.
        _config->SetHotels({{1, "Hotel1Icon", "Seaside"}, {2, "Hotel2Icon", "Mountain"}});
        _config->Init();
    }
    // The saved hotel, as the loading state finds it before it loads the scene.
    void SaveHotel(int hotel) {
        // Writes through a separate model into the shared preferences. The tests call it before
        // Start() so that the choice is already stored when the game starts.
        auto model = config::GameModel::Load(_prefs, *_config);
        model->Hotel = hotel;
        model->Save();
    }
    float Fill() const { return _splash->_fillBarImage->FillAmount; }
};

TEST_F(SplashHud, ShowsTheSavedHotelVersionAndDeviceThenHidesItselfWhenItsTimeIsUp) {
    _config->SplashScreenDuration = 0.5f;
    SaveHotel(2);
    Start();
    auto splash = _hudManager->ShowAdditional<SplashScreenHudMediator>();
    EXPECT_TRUE(_splash->IsActive());
    EXPECT_EQ(_splash->_icon->Sprite, "Hotel2Icon");
    EXPECT_EQ(_splash->_appVersionText->GetText(),
              "v" + std::string(Content().Platform().device.AppVersion()));
    EXPECT_EQ(_splash->_deviceIDText->GetText(), Content().Platform().device.UniqueIdentifier());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);

    Step(15);
    EXPECT_TRUE(_splash->IsActive());
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 0.6f);
    Step(20);
    EXPECT_FALSE(_splash->IsActive());
    EXPECT_GE(splash->Elapsed(), 0.5f);
    // It closed itself: its mediator stays listed, and no longer listens to the clock.
    EXPECT_EQ(_hudManager->AdditionalHuds().size(), 1u);
    // An unchanged elapsed time after five more frames shows that the tick no longer reaches the
    // closed mediator.
    const float elapsed = splash->Elapsed();
    Step(5);
    EXPECT_EQ(splash->Elapsed(), elapsed);
}

TEST_F(SplashHud, ADurationOfZeroHidesOnTheFirstTick) {
    _config->SplashScreenDuration = 0.0f;
    Start();
    _hudManager->ShowAdditional<SplashScreenHudMediator>();
    EXPECT_TRUE(_splash->IsActive());
    Step();
    EXPECT_FALSE(_splash->IsActive());
    // Comparisons with NaN are false, so these two bounds would also catch a fill ratio computed
    // by dividing zero by the zero duration.
    EXPECT_GE(Fill(), 0.0f);
    EXPECT_LE(Fill(), 1.0f);
}

TEST_F(SplashHud, ASavedHotelWithoutConfigurationLeavesTheIconAsItWas) {
    SaveHotel(7);
    Start();
    _splash->_icon->Sprite = "Previous";
    _hudManager->ShowAdditional<SplashScreenHudMediator>();
    EXPECT_EQ(_splash->_icon->Sprite, "Previous");
}

}  // namespace
