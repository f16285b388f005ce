/*
 * Runs the advert manager against a test network on simulated time. Start builds the manager and
 * gives its first load time to finish; a test then shows an advert, advances the clock, closes it
 * and checks the events counted by the fixture, the saved keys and the log. Reading the log also
 * empties it, so each check sees only the lines written since the one before.
 */
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/RewardAds.h"
#include "config/GameModel.h"
#include "config/SaveKeys.h"
#include "engine/Log.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/GameTestBed.h"

namespace {

using RewardType = ads::AdsManager::RewardType;
const std::string kPending(config::keys::kPendingRewardType);

// Compares whole lines, so the expected text has to be the complete message.
bool Logged(const std::vector<engine::LogLine>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.text == text) return true;
    return false;
}

// The manager on a boot object of its own, over the test network, with the rewards it raises counted.
class AdsManagerTest : public ::testing::Test {
protected:
    // The mode is set before the manager exists, so that its first load already meets it. The log
    // is emptied at the same point to drop earlier lines.
    void Start(engine::TestAdMode mode = engine::TestAdMode::Ok) {
        _bed.UseContent("ads");
        Network().SetMode(mode);
        engine::LogSink::Instance().TakeLines();
        _manager = &_bed._engine.CreateScene("Boot").CreateObject("Ads").AddComponent<ads::AdsManager>();
        _manager->OnRewardEarned.Add([this](RewardType type) { _earned.push_back(type); });
        _manager->OnRewardedClosed.Add([this] { ++_closed; });
        // Time for the first load to finish; tests expect a ready advert straight after Start.
        _bed.Advance(1.0);
    }
    void TearDown() override {
        // The listeners capture this fixture, so the manager goes before the fixture does. The
        // pointer is null if Start never got that far.
        if (_manager != nullptr) _bed._engine.Destroy(_manager->GetGameObject());
        _bed.Frame();
    }

    engine::TestAdNetwork& Network() { return _bed._engine.GetAds(); }
    // The extra 0.1 carries the clock clearly past the end instead of landing on it.
    void WatchToTheEnd() { _bed.Advance(Network().Settings().AdvertLength + 0.1); }
    std::vector<engine::LogLine> Log() { return engine::LogSink::Instance().TakeLines(); }

    testsupport::GameTestBed _bed;
    ads::AdsManager* _manager = nullptr;
    std::vector<RewardType> _earned;
    int _closed = 0;
};

TEST_F(AdsManagerTest, ARewardedAdvertWatchedToTheEndPaysTheBonusOnceThenTheNextOneLoads) {
    Start();
    ASSERT_TRUE(_manager->IsRewardedReady());
    // Watched, not held: the next advert may be made at the first one's freed address.
    const std::weak_ptr<engine::RewardedAd> first = _manager->Rewarded();
    _manager->ShowRewardedAd(RewardType::BONUS_COIN);
    // The reward type is saved by name as soon as the advert is shown, and the key is gone once
    // the reward is paid.
    EXPECT_EQ(_bed._prefs.GetString(kPending), "BONUS_COIN");
    WatchToTheEnd();
    EXPECT_EQ(_earned, std::vector<RewardType>{RewardType::BONUS_COIN});
    EXPECT_FALSE(_bed._prefs.HasKey(kPending));
    EXPECT_EQ(_bed._prefs.GetInt(config::keys::kWatchAdsTimes), 1);
    EXPECT_TRUE(Logged(Log(), "Bonus coin tetiklendi, miktar: 1000"));

    // The reward came at the end of the advert, before this close; closing raises its own event.
    Network().CloseShowing();
    EXPECT_EQ(_closed, 1);
    _bed.Advance(1.0);
    EXPECT_TRUE(_manager->IsRewardedReady());
    EXPECT_TRUE(first.expired() || _manager->Rewarded() != first.lock())
        << "the watched advert is shown again";
    // Counted again after the close and the reload, to show that neither pays a second time.
    EXPECT_EQ(_earned.size(), 1u);
}

TEST_F(AdsManagerTest, ClosingARewardedAdvertEarlyGrantsNothing) {
    Start();
    _manager->ShowRewardedAd(RewardType::BONUS_COIN);
    _bed.Advance(Network().Settings().ClosableAfter + 0.1);
    Network().CloseShowing();
    // Runs on for a full advert length after the close, so a reward still under way would show up
    // here.
    WatchToTheEnd();
    EXPECT_TRUE(_earned.empty());
    EXPECT_EQ(_closed, 1);
    EXPECT_EQ(_bed._prefs.GetInt(config::keys::kWatchAdsTimes), 0);
}

TEST_F(AdsManagerTest, APendingRewardOtherThanBonusCoinRaisesNothingAndIsDeleted) {
    Start();
    for (const char* pending : {"CONTINUE_GAME", "EXTRA_LIFE", "junk", ""}) {
        SCOPED_TRACE(pending);
        ASSERT_TRUE(_manager->IsRewardedReady());
        // Each round asks for BONUS_COIN and then changes the saved key while the advert runs,
        // which shows that the payout follows the key and not the argument.
        _manager->ShowRewardedAd(RewardType::BONUS_COIN);
        // This entry covers a key that is missing altogether, so it is deleted rather than set.
        if (*pending == '\0') {
            _bed._prefs.DeleteKey(kPending);
        } else {
            _bed._prefs.SetString(kPending, pending);
        }
        WatchToTheEnd();
        EXPECT_TRUE(_earned.empty());
        EXPECT_FALSE(_bed._prefs.HasKey(kPending));
        Network().CloseShowing();
        // Lets the next advert load, as the following round starts by requiring one.
        _bed.Advance(1.0);
    }
}

TEST_F(AdsManagerTest, AListenerThatThrowsIsLoggedAndTheKeyStillGoes) {
    Start();
    _manager->OnRewardEarned.Add([](RewardType) { throw std::runtime_error("boom"); });
    _manager->ShowRewardedAd(RewardType::BONUS_COIN);
    WatchToTheEnd();
    // Taken once and kept: a second Log() call would come back without these lines.
    const auto lines = Log();
    EXPECT_TRUE(Logged(lines, "OnRewardEarned invoke hatası: boom"));
    EXPECT_TRUE(Logged(lines, "Bonus coin tetiklendi, miktar: 1000"));
    EXPECT_FALSE(_bed._prefs.HasKey(kPending));
    Network().CloseShowing();
    _bed.Advance(1.0);
    EXPECT_TRUE(_manager->IsRewardedReady()) << "the reload goes on";
}

TEST_F(AdsManagerTest, WithoutFillTheRewardButtonShowsItsTargetAtOnceAndStartsALoad) {
    Start(engine::TestAdMode::NoFill);
    EXPECT_FALSE(_manager->IsRewardedReady());
    // This read also removes the line, so finding the same text after the click proves that a new
    // load was tried.
    EXPECT_TRUE(Logged(Log(), "Ödüllü reklam yüklenemedi: No fill: the test network has no advert to offer"));

    engine::GameObject& buttonObject = _bed._engine.CreateScene("Hud").CreateObject("Bonus");
    engine::GameObject& target = buttonObject.CreateChild("Offer");
    auto& button = buttonObject.AddComponent<engine::Button>();
    // Inactive while RewardAds is added, so that its target is set before the object becomes
    // active.
    buttonObject.SetActive(false);
    buttonObject.AddComponent<ads::RewardAds>().targetToDisable = &target;
    buttonObject.SetActive(true);
    button.Click();
    EXPECT_TRUE(target.ActiveSelf());
    _bed.Advance(1.0);
    EXPECT_TRUE(Logged(Log(), "Ödüllü reklam yüklenemedi: No fill: the test network has no advert to offer"));
    EXPECT_EQ(Network().Showing(), nullptr);
}

TEST_F(AdsManagerTest, AnInterstitialIsShownClosedAndReloadedUnlessNoAdvertsWasBought) {
    Start();
    _manager->ShowInterstitialAd();
    ASSERT_NE(Network().Showing(), nullptr);
    _bed.Advance(Network().Settings().ClosableAfter + 0.1);
    Network().CloseShowing();
    _bed.Advance(1.0);
    EXPECT_TRUE(Logged(Log(), "Geçiş reklamı kapandı"));
    EXPECT_TRUE(_manager->IsInterstitialReady());

    config::GameModel model(_bed._prefs);
    model.IsNoAds = true;
    // The manager is not told directly; the purchase reaches it through the saved data.
    model.Save();
    // An interstitial was ready just above, so nothing showing now is due to the purchase and not
    // to a missing load.
    _manager->ShowInterstitialAd();
    EXPECT_EQ(Network().Showing(), nullptr);
    EXPECT_TRUE(Logged(Log(), std::string(ads::AdsManager::kLogNoAdsSkipped)));
}

TEST_F(AdsManagerTest, ASecondManagerDestroysItself) {
    Start();
    engine::Scene& hotel = _bed._engine.CreateScene("Hotel");
    hotel.CreateObject("MoreAds").AddComponent<ads::AdsManager>();
    // Gives the engine a frame to carry out the destruction.
    _bed.Frame();
    EXPECT_EQ(ads::AdsManager::Instance(), _manager);
    // The whole object has to go, not just its component.
    EXPECT_TRUE(hotel.RootObjects().empty());
}

}  // namespace
