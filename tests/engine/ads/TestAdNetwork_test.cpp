/*
 * Drives the test advert network through whole engine frames and checks what each mode delivers
 * from load to close. A load answers its callback with an advert or an error; showing the advert
 * then leads to a reward or a failure event, and a shown advert stays current until it is closed.
 * The tests wait by running frames instead of sleeping, so delays are measured in frame steps.
 */
#include "engine/ads/TestAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/Engine.h"

namespace {

// Rounds up to whole frames: with a step of 0.25, a wait of 0.6 seconds runs three frames.
void RunFor(engine::Engine& engine, double seconds) {
    for (double done = 0; done < seconds; done += engine.Options().frameStep) engine.Frame();
}

TEST(TestAdNetwork, AReportPostedFromAnotherThreadRunsOnTheMainLoop) {
    engine::Engine engine;
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread([&] { engine.GetAds().Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    // A default thread id stands for no thread, so equality means the report is still queued,
    // although the posting thread has already been joined.
    EXPECT_EQ(ranOn, std::thread::id());
    engine.Frame();
    EXPECT_EQ(ranOn, main);
}

TEST(TestAdNetwork, EachModeGivesItsOutcome) {
    struct Case {
        engine::TestAdMode mode;
        bool loads;
        bool shows;
    };
    for (const Case& test :
         {Case{engine::TestAdMode::Ok, true, true}, Case{engine::TestAdMode::Slow, true, true},
          Case{engine::TestAdMode::FailShow, true, false}, Case{engine::TestAdMode::NoFill, false, false},
          Case{engine::TestAdMode::Off, false, false}}) {
        SCOPED_TRACE(std::string(engine::TestAdModeName(test.mode)));
        engine::Engine engine;
        engine::TestAdNetwork& network = engine.GetAds();
        network.SetMode(test.mode);
        std::shared_ptr<engine::RewardedAd> ad;
        std::string error;
        network.LoadRewarded("unit",
                             [&](std::shared_ptr<engine::RewardedAd> loaded, const engine::AdError* failure) {
                                 ad = std::move(loaded);
                                 if (failure != nullptr) error = failure->GetMessage();
                             });
        RunFor(engine, network.Settings().LoadDelay + 0.1);
        // Slow mode must first outlast the ordinary delay with no answer, and then arrive once its
        // own delay has been run on top.
        if (test.mode == engine::TestAdMode::Slow) {
            EXPECT_EQ(ad, nullptr) << "still loading";
            RunFor(engine, network.Settings().SlowLoadDelay);
        }
        ASSERT_EQ(ad != nullptr, test.loads) << error;
        if (!ad) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        bool failed = false;
        int earned = 0;
        ad->SHOW_FAILED.Add([&](const engine::AdError&) { failed = true; });
        ad->Show([&](const engine::AdReward&) { ++earned; });
        EXPECT_FALSE(ad->CanShowAd()) << "an advert shows once";
        RunFor(engine, network.Settings().AdvertLength + 0.1);
        EXPECT_EQ(failed, !test.shows);
        EXPECT_EQ(earned, test.shows ? 1 : 0);
        // Earning the reward does not end the show: the advert is still current here and goes away
        // with CloseShowing. After a failed show there is none to close, and the call must cope
        // with that.
        EXPECT_EQ(network.Showing() != nullptr, test.shows);
        network.CloseShowing();
        EXPECT_EQ(network.Showing(), nullptr);
    }
}

}  // namespace
