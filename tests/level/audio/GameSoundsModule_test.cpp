/*
 * Checks that hotel events reach the sound player as the right cues, in the right order and at a
 * limited pace. The player is replaced by one that stores emitted cues, while the base player
 * still applies the effects switch and the repeat gap before Emit is reached. Saved switches are
 * written before Begin, and the tests then fire manager events and read the stored list.
 */
#include "level/audio/GameSoundsModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/GameModel.h"
#include "core/Context.h"
#include "engine/audio/SoundPlayer.h"
#include "support/GameTestBed.h"

namespace {

using engine::SoundCue;

class RecordingPlayer final : public engine::SoundPlayer {
public:
    std::vector<SoundCue> emitted;

protected:
    void Emit(SoundCue cue) override { emitted.push_back(cue); }
    void OnMusicChanged() override {}
};

class GameSounds : public ::testing::Test, protected testsupport::GameTestBed {
protected:
    GameSounds() {
        _context->Install(core::Unowned(&UseContent("hotel-sounds-test").Platform()));
        auto player = std::make_unique<RecordingPlayer>();
        // Kept for reading only: the engine takes ownership on the next line, so the pointer is
        // valid as long as the engine keeps this player.
        _player = player.get();
        _engine.SetSoundPlayer(std::move(player));
    }
    ~GameSounds() override {
        if (_module) _module->Dispose();
    }

    void Begin() {
        _module = std::make_shared<level::GameSoundsModule>();
        Inject(*_module);
        _module->Initialize();
    }
    // Every happening once, a frame apart and far enough apart for each cue to sound.
    void RaiseEverything() {
        // A whole second passes after each event, so no cue can be dropped for following another
        // too closely.
        const auto next = [this] { Advance(1.0); };
        _manager->FireCashCollected(12);
        next();
        _manager->FireFlyToRemoveCash({0, 0, 0});
        next();
        _manager->FirePurchaseCompleted();
        next();
        _manager->FireLevelChanged(2);
        next();
        _manager->FireGuestCheckedIn(nullptr);
        next();
        _manager->FireRoomCleaned(nullptr);
        next();
        _manager->FireSaleAtPlace(nullptr);
        next();
    }

    RecordingPlayer* _player = nullptr;
    std::shared_ptr<level::GameSoundsModule> _module;
};

TEST_F(GameSounds, EachHappeningOfTheHotelPlaysItsCue) {
    Begin();
    RaiseEverything();
    EXPECT_EQ(
        _player->emitted,
        (std::vector<SoundCue>{level::GameSoundsModule::kCashCollected, level::GameSoundsModule::kCashPaid,
                               level::GameSoundsModule::kPurchaseCompleted, level::GameSoundsModule::kLevelUp,
                               level::GameSoundsModule::kCheckIn, level::GameSoundsModule::kRoomCleaned,
                               level::GameSoundsModule::kSaleAtPlace}));
}

TEST_F(GameSounds, TheSavedSwitchesDecideWhatIsHeardAndLeavingTheHotelSilencesTheHappenings) {
    _manager->Model->Sound = false;
    _manager->Model->Music = true;
    Begin();
    EXPECT_FALSE(_player->EffectsOn());
    EXPECT_TRUE(_player->MusicOn());
    RaiseEverything();
    EXPECT_TRUE(_player->emitted.empty());

    _module->Dispose();
    _module.reset();
    // Effects were off until now, so they are switched on again; otherwise the silence below could
    // come from the switch and not from the disposed module.
    _player->SetEffectsOn(true);
    RaiseEverything();
    EXPECT_TRUE(_player->emitted.empty()) << "a module that left hears nothing";
}

TEST_F(GameSounds, APileCollectedNoteByNoteEachFrameTicksAtTheCuesPaceNotEveryFrame) {
    Begin();
    // Sixty frames are about one second of game time, with one payment event in each.
    for (int frame = 0; frame < 60; ++frame) {
        _manager->FireFlyToRemoveCash({0, 0, 0});
        Frame();
    }
    // One second divided by the gap gives the number of ticks: a gap of 0.25 s would give 4, and 3
    // to 5 would pass. The tolerance of one covers the tick at the very start and the rounding of
    // frame times.
    const int expected =
        static_cast<int>(1.0 / engine::SoundPlayer::RepeatGap(level::GameSoundsModule::kCashPaid));
    EXPECT_NEAR(static_cast<int>(_player->emitted.size()), expected, 1);
}

}  // namespace
