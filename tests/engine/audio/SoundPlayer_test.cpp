/*
 * Checks which sounds a player passes on to its output, and how the engine and the OpenAL player
 * behave without a device. A recording subclass overrides the two hooks that sit behind the
 * switches, the pause and the repeat rule, so its lists hold just what got past them. Time is
 * given by hand through NextFrame, which makes the repeat gap exact to test.
 */
#include "engine/audio/SoundPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/OpenAlSoundPlayer.h"

namespace {

using engine::SoundCue;

// Counts what reaches the device side of a player.
class RecordingPlayer final : public engine::SoundPlayer {
public:
    std::vector<SoundCue> emitted;
    std::vector<bool> music;  // whether the music was audible after each change

protected:
    void Emit(SoundCue cue) override { emitted.push_back(cue); }
    void OnMusicChanged() override { music.push_back(MusicAudible()); }
};

TEST(ASoundPlayer, PlaysEffectsOnlyWhileTheyAreSwitchedOnAndNotPaused) {
    RecordingPlayer player;
    player.Play(SoundCue::Coin);
    player.SetEffectsOn(false);
    player.Play(SoundCue::Bell);
    player.SetEffectsOn(true);
    player.SetPaused(true);
    player.Play(SoundCue::Tap);
    player.SetPaused(false);
    player.Play(SoundCue::Tap);
    EXPECT_EQ(player.emitted, (std::vector<SoundCue>{SoundCue::Coin, SoundCue::Tap}));
    // The count covers cues that were passed on, here Coin and the second Tap. A cue refused while
    // effects are off or paused is dropped for good, not kept for later.
    EXPECT_EQ(player.Played(), 2);
    EXPECT_EQ(player.Played(SoundCue::Bell), 0);
}

TEST(ASoundPlayer, DropsTheSameCueWithinItsRepeatGapButNotADifferentOne) {
    RecordingPlayer player;
    const double gap = engine::SoundPlayer::RepeatGap(SoundCue::Spend);
    player.NextFrame(10.0);
    player.Play(SoundCue::Spend);
    player.Play(SoundCue::Spend);
    player.Play(SoundCue::Coin);
    player.NextFrame(10.0 + gap * 0.5);
    player.Play(SoundCue::Spend);
    // The gap is measured from the last Spend that was emitted, at 10.0, not from the one refused
    // halfway. Counting from the refused one would leave half a gap here and drop this Spend too.
    player.NextFrame(10.0 + gap);
    player.Play(SoundCue::Spend);
    EXPECT_EQ(player.emitted, (std::vector<SoundCue>{SoundCue::Spend, SoundCue::Coin, SoundCue::Spend}));
}

TEST(ASoundPlayer, TellsOfMusicChangesOnlyWhenWhatIsHeardMayChange) {
    RecordingPlayer player;
    EXPECT_FALSE(player.MusicOn()) << "silent until the game switches it on";
    player.SetMusicOn(true);
    player.SetMusicOn(true);
    player.SetPaused(true);
    player.SetPaused(false);
    player.SetMusicOn(false);
    // The repeated switch-on adds no entry. The four come from switching on, pausing, resuming and
    // switching off.
    EXPECT_EQ(player.music, (std::vector<bool>{true, false, true, false}));
}

TEST(TheEngine, PlaysNothingUntilTheHostGivesItAPlayerAndKeepsTheGamesSwitchesAcrossTheChange) {
    engine::Engine engine;
    EXPECT_FALSE(engine.GetSound().HasDevice());
    engine.GetSound().Start();  // the null player has nothing to open
    engine.GetSound().SetEffectsOn(false);
    engine.GetSound().SetMusicOn(true);

    auto recording = std::make_unique<RecordingPlayer>();
    // Taken before the move, because the unique pointer is empty afterwards. The reference stays
    // good for as long as the engine keeps this player.
    RecordingPlayer& player = *recording;
    engine.SetSoundPlayer(std::move(recording));
    EXPECT_FALSE(player.EffectsOn());
    EXPECT_TRUE(player.MusicOn());
    player.SetEffectsOn(true);
    engine.Frame();
    engine.GetSound().Play(SoundCue::Tap);
    EXPECT_EQ(player.emitted.size(), 1u);
}

TEST(AnOpenAlPlayer, WithoutItsDeviceSaysSoOnceAndPlaysOnSilently) {
    // The log is shared by the whole process, so it is emptied first; otherwise lines from earlier
    // tests would spoil the count of one at the end.
    engine::LogSink::Instance().Clear();
    // This count spans all players, so the test compares it with its value beforehand instead of
    // with 0.
    const int opened = engine::OpenAlSoundPlayer::DevicesOpened();
    engine::OpenAlSoundPlayer player("no such audio device");
    player.SetMusicOn(true);
    player.Play(SoundCue::Coin);  // before Start: nothing is open, nothing breaks
    player.Start();
    player.Start();
    // The outcome of Start may come later, so the loop polls up to 5000 times with a pause of at
    // least a millisecond. If the player never settles, the assertion below fails and the test
    // does not hang.
    for (int frame = 0; frame < 5000 && !player.Settled(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player.NextFrame(frame / 60.0);
    }
    ASSERT_TRUE(player.Settled());
    EXPECT_FALSE(player.HasDevice());
    player.NextFrame(100.0);
    player.Play(SoundCue::Bell);
    player.SetMusicOn(false);
    EXPECT_EQ(engine::OpenAlSoundPlayer::DevicesOpened(), opened);

    const auto& lines = engine::LogSink::Instance().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("No audio device"), std::string::npos) << lines[0].text;
}

}  // namespace
