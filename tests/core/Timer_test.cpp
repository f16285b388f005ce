/*
 * Drives a frame timer from a virtual clock, so each test picks its moments to the millisecond.
 * FrameAt sets the clock first and then runs OnFrame, which takes the time since the previous
 * reading, scales it and raises the tick lists. Fixed steps and late frames are separate calls
 * with lists of their own.
 */
#include "core/Timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Clock.h"

namespace {

class TimerFrames : public ::testing::Test {
protected:
    void FrameAt(int64_t milliseconds) {
        clock.SetMilliseconds(milliseconds);
        timer.OnFrame();
    }

    engine::VirtualClock clock;
    core::Timer timer{clock};
    int secondTicks = 0;
};

TEST_F(TimerFrames, OneSecondTickFiresWhenTheWholeSecondChanges) {
    struct Case {
        int64_t from, to;
        int expectedTicks;
    };
    // The tick follows the count of whole seconds, not the elapsed time: 4990 to 5010 goes from 4
    // to 5 and fires after 20 ms, while 5010 to 5990 stays at 5.
    const Case cases[] = {
        {4990, 5010, 1},
        {5010, 5990, 0},
        {5990, 6000, 1},
        {1000, 3500, 1},                    // a long frame still raises it once
        {2'147'483'000, 2'147'484'000, 1},  // across 2^31 ms
    };
    timer.ONE_SECOND_TICK().Add([this] { ++secondTicks; });
    for (const Case& c : cases) {
        FrameAt(c.from);
        // Moving the timer to the starting moment can raise the tick as well, so the count is
        // cleared after that frame.
        secondTicks = 0;
        FrameAt(c.to);
        EXPECT_EQ(secondTicks, c.expectedTicks) << c.from << " -> " << c.to;
    }
}

TEST_F(TimerFrames, FrameTimesAccumulateScaledAndUnscaled) {
    FrameAt(0);
    FrameAt(100);
    EXPECT_FLOAT_EQ(timer.DeltaTime(), 0.1f);
    timer.SetTimeScale(2.0f);
    FrameAt(150);
    // The frame lasts 50 ms, doubled to 0.1 s. Scaled time is thus 0.1 + 0.1 = 0.2, unscaled 0.1 +
    // 0.05 = 0.15.
    EXPECT_FLOAT_EQ(timer.DeltaTime(), 0.1f);
    EXPECT_NEAR(timer.Time(), 0.2, 1e-6);
    EXPECT_NEAR(timer.UnscaladeTime(), 0.15, 1e-6);
}

TEST_F(TimerFrames, ANegativeTimeScaleStoresZeroAndFreezesScaledTime) {
    timer.SetTimeScale(-2.0f);
    EXPECT_EQ(timer.TimeScale(), 0.0f);

    FrameAt(500);
    EXPECT_EQ(timer.DeltaTime(), 0.0f);
    EXPECT_EQ(timer.Time(), 0.0);
    EXPECT_NEAR(timer.UnscaladeTime(), 0.5, 1e-6);
}

TEST_F(TimerFrames, AClockPastTwoToTheThirtyOneMillisecondsGivesExactPositiveFrameTimes) {
    // Uptime beyond 24.8 days, where a 32-bit millisecond counter would have wrapped.
    const int64_t start = (int64_t{1} << 31) + 123;
    engine::VirtualClock longRunning;
    longRunning.SetMilliseconds(start);
    // Built after the clock is set, so the first frame measures 16 ms and not the whole uptime.
    core::Timer late(longRunning);

    longRunning.SetMilliseconds(start + 16);
    late.OnFrame();
    EXPECT_FLOAT_EQ(late.DeltaTime(), 0.016f);
    longRunning.SetMilliseconds(start + 33);
    late.OnFrame();
    EXPECT_FLOAT_EQ(late.DeltaTime(), 0.017f);
    EXPECT_NEAR(late.UnscaladeTime(), 0.033, 1e-6);
    EXPECT_DOUBLE_EQ(late.GetTime(), static_cast<double>(start + 33) / 1000.0);
}

TEST_F(TimerFrames, EachCallbackRaisesItsOwnList) {
    std::vector<std::string> journal;
    timer.TICK().Add([&] { journal.push_back("tick"); });
    timer.POST_TICK().Add([&] { journal.push_back("post"); });
    timer.FIXED_TICK().Add([&] { journal.push_back("fixed"); });
    timer.ONE_SECOND_TICK().Add([&] { journal.push_back("second"); });

    timer.OnFixedStep();
    FrameAt(1000);
    timer.OnLateFrame();

    // The order comes from the calls, not from registration; moving from 0 to 1000 ms raises the
    // second tick right after the frame tick.
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed", "tick", "second", "post"}));
}

struct TickHandler {
    core::Timer* timer;
    std::vector<std::string>* journal;
    std::string name;
    void OnTick() {
        journal->push_back(name);
        timer->TICK().Remove(this, &TickHandler::OnTick);
    }
};

TEST_F(TimerFrames, ATickHandlerThatUnsubscribesItselfLetsTheNextOneRun) {
    std::vector<std::string> journal;
    TickHandler once{&timer, &journal, "once"};
    timer.TICK().Add(&once, &TickHandler::OnTick);
    timer.TICK().Add([&] { journal.push_back("always"); });

    FrameAt(16);
    FrameAt(32);

    EXPECT_EQ(journal, (std::vector<std::string>{"once", "always", "always"}));
}

}  // namespace
