/*
 * Checks the waits between adverts on a clock that moves only when Play feeds it time.
 * InterstitialDeclined gives the reason for a refusal, or nullopt when an advert may be shown, and
 * most waits are tried just before and right at their limit. The in-memory store stands in for the
 * save: a second AdvertPacing over the same store acts as the next run of the game.
 */
#include "ads/AdvertPacing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/prefs/MemoryPrefsStore.h"

namespace {

using ads::AdvertPacing;

// The limits behind the numbers in the tests: FirstLevel is a level, the others are seconds.
AdvertPacing::Rules Shipped() {
    AdvertPacing::Rules rules;
    rules.FirstDelay = 180;
    rules.FirstLevel = 2;
    rules.MinInterval = 120;
    rules.QuietAfterEvent = 10;
    rules.BonusCooldown = 180;
    return rules;
}

// Plays on in frames of a sixtieth of a second, as the game counts play.
void Play(AdvertPacing& pacing, double seconds) {
    // Adding 0.5 rounds to the nearest frame: 9.5 seconds make 570 frames even if the product
    // comes out slightly low.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) pacing.AddPlayTime(1.0 / 60.0);
}

TEST(AdvertPacing, HoldsInterstitialsBackForTheFirstMinutesTheFirstLevelTheIntervalAndAQuietMoment) {
    engine::MemoryPrefsStore prefs;
    AdvertPacing pacing(prefs, Shipped());
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), AdvertPacing::kReasonFirstMinutes);
    Play(pacing, 179);
    // A high level does not shorten the first wait: 179 of 180 seconds have been played.
    EXPECT_EQ(pacing.InterstitialDeclined(1, 5), AdvertPacing::kReasonFirstMinutes);
    Play(pacing, 1);
    EXPECT_EQ(pacing.InterstitialDeclined(1, 1), AdvertPacing::kReasonFirstLevel);
    EXPECT_EQ(pacing.InterstitialDeclined(2, 1), std::nullopt)
        << "a later hotel is past the first one's levels";
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), std::nullopt);

    pacing.NoteInterstitialShown();
    Play(pacing, 119);
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), AdvertPacing::kReasonInterval);
    Play(pacing, 1);
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), std::nullopt);

    pacing.NoteQuietEvent();
    // The 120-second interval has already passed, so only the quiet time can refuse here.
    Play(pacing, 9.5);
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), AdvertPacing::kReasonQuiet);
    Play(pacing, 0.5);
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), std::nullopt);

    // A rewarded advert watched counts as the last advert.
    pacing.NoteRewardedWatched();
    // 60 seconds are past the quiet time of 10 but short of the interval of 120, which leaves the
    // interval as the reason.
    Play(pacing, 60);
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), AdvertPacing::kReasonInterval);
}

TEST(AdvertPacing, RulesAtZeroLetEveryRequestThrough) {
    engine::MemoryPrefsStore prefs;
    AdvertPacing pacing(prefs, AdvertPacing::Rules{});
    EXPECT_EQ(pacing.InterstitialDeclined(1, 0), std::nullopt);
    pacing.NoteInterstitialShown();
    pacing.NoteQuietEvent();
    EXPECT_EQ(pacing.InterstitialDeclined(1, 0), std::nullopt);
    pacing.StartBonusCooldown();
    // The time left may be negative once the wait is over, so the check is for at most zero.
    EXPECT_LE(pacing.BonusSecondsLeft(), 0);
}

TEST(AdvertPacing, PlayTimeAndWaitsLastAcrossRunsAndAFractionOfASecondStillCounts) {
    engine::MemoryPrefsStore prefs;
    {
        AdvertPacing pacing(prefs, Shipped());
        Play(pacing, 100.5);
        pacing.StartBonusCooldown();
        pacing.SavePlayTime();
    }
    AdvertPacing again(prefs, Shipped());
    // Play time is kept in whole seconds, rounded up: 100.5 is read back as 101.
    EXPECT_DOUBLE_EQ(again.PlaySeconds(), 101);
    EXPECT_EQ(again.InterstitialDeclined(1, 2), AdvertPacing::kReasonFirstMinutes);
    // Counted from 100.5 the cooldown ends at 280.5, which is 179.5 after 101; the tolerance
    // allows for rounding.
    EXPECT_NEAR(again.BonusSecondsLeft(), 180, 1.0);
    // 101 + 80 = 181 seconds, just past the first wait of 180, and 80 off the cooldown.
    Play(again, 80);
    EXPECT_EQ(again.InterstitialDeclined(1, 2), std::nullopt);
    EXPECT_NEAR(again.BonusSecondsLeft(), 100, 1.0);
    Play(again, 101);
    EXPECT_LE(again.BonusSecondsLeft(), 0);
}

TEST(AdvertPacing, ADamagedSaveNeverMakesAWaitLongerThanItsRule) {
    engine::MemoryPrefsStore prefs;
    prefs.SetInt(AdvertPacing::kPlaySecondsKey, -50);
    // A negative play time is read as zero.
    EXPECT_DOUBLE_EQ(AdvertPacing(prefs, Shipped()).PlaySeconds(), 0);

    prefs.SetInt(AdvertPacing::kPlaySecondsKey, 1000);
    // Both times lie far beyond the 1000 seconds played. Taken literally they would block adverts
    // and the bonus almost forever; each wait is cut to its own rule instead, 120 and 180 seconds.
    prefs.SetInt(AdvertPacing::kLastAdvertKey, 2'000'000'000);
    prefs.SetInt(AdvertPacing::kBonusReadyKey, 2'000'000'000);
    AdvertPacing pacing(prefs, Shipped());
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), AdvertPacing::kReasonInterval);
    EXPECT_NEAR(pacing.BonusSecondsLeft(), 180, 1.0);
    Play(pacing, 120);
    EXPECT_EQ(pacing.InterstitialDeclined(1, 2), std::nullopt);
    // 120 + 60 = 180 seconds, the full bonus cooldown.
    Play(pacing, 60);
    EXPECT_LE(pacing.BonusSecondsLeft(), 0);
}

}  // namespace
