/*
 * Checks a cash display that runs up to a gain over time but shows its first amount, or a smaller
 * one, at once. SetTarget says where to go, Advance moves time on and Shown is what the player
 * sees; a gain waits kDelay before the count starts and then takes kDuration.
 */
#include "hud/CountingCash.h"

#include <gtest/gtest.h>

namespace {

using ui::CountingCash;

TEST(ACashCounter, ShowsItsFirstAmountAndAnyPaymentAtOnce) {
    CountingCash counter;
    counter.SetTarget(500);
    EXPECT_EQ(counter.Shown(), 500);
    EXPECT_FALSE(counter.Counting());
    counter.SetTarget(120);  // a payment, or a new game's smaller wallet
    EXPECT_EQ(counter.Shown(), 120);
    EXPECT_FALSE(counter.Advance(0.1f));
}

TEST(ACashCounter, CountsAGainUpAfterItsWaitNeverPastItAndEndsOnIt) {
    CountingCash counter;
    counter.SetTarget(100);
    counter.SetTarget(160);
    EXPECT_EQ(counter.Target(), 160);
    counter.Advance(CountingCash::kDelay * 0.9f);
    EXPECT_EQ(counter.Shown(), 100) << "waits for the notes to land";
    int64_t shown = counter.Shown();
    float seconds = CountingCash::kDelay * 0.9f;
    // The 5 second limit ends the loop if the counter never finishes.
    while (counter.Counting() && seconds < 5.0f) {
        counter.Advance(1.0f / 60.0f);
        seconds += 1.0f / 60.0f;
        EXPECT_GE(counter.Shown(), shown);
        EXPECT_LE(counter.Shown(), 160);
        shown = counter.Shown();
    }
    EXPECT_EQ(counter.Shown(), 160);
    // 0.05 s leaves room for about three steps of 1/60 s.
    EXPECT_NEAR(seconds, CountingCash::kDelay + CountingCash::kDuration, 0.05f);
}

TEST(ACashCounter, GoesOnFromWhatItShowsWhenMoreArrivesOrSnapsWhenSpent) {
    CountingCash counter;
    counter.SetTarget(0);
    counter.SetTarget(1000);
    counter.Advance(CountingCash::kDelay + CountingCash::kDuration / 2);
    const int64_t halfway = counter.Shown();
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, 1000);
    counter.SetTarget(2000);
    EXPECT_EQ(counter.Shown(), halfway) << "no jump back or forth";
    // No kDelay here: a target raised during the count does not wait again, and kDuration is
    // enough to get from the shown amount to the new one.
    counter.Advance(CountingCash::kDuration);
    EXPECT_EQ(counter.Shown(), 2000);

    counter.SetTarget(3000);
    counter.Advance(CountingCash::kDelay + 0.1f);
    counter.SetTarget(50);  // spent while counting: the truth at once
    EXPECT_EQ(counter.Shown(), 50);
    EXPECT_FALSE(counter.Counting());
}

}  // namespace
