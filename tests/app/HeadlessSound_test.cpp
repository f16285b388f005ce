/*
 * Runs a headless game runtime for 240 frames and checks that its sound goes to a player without a
 * device, while the saved music switch and the state snapshot still report sensibly.
 */
#include <gtest/gtest.h>

#include "app/GameRuntime.h"
#include "engine/Engine.h"
#include "engine/audio/OpenAlSoundPlayer.h"
#include "engine/audio/SoundPlayer.h"
#include "support/TempDir.h"

namespace {

TEST(AHeadlessGame, PlaysThroughTheNullPlayerAndOpensNoAudioDevice) {
    testsupport::TempDir data("hotel-headless-sound");
    app::RuntimeOptions options;
    options.contentDirectory = HOTEL_CONTENT_DIR;
    options.dataDirectory = data.Path();
    {
        app::GameRuntime runtime(options);
        engine::SoundPlayer& sound = runtime.Engine().GetSound();
        sound.Start();  // what a host does after its first frame
        for (int frame = 0; frame < 240; ++frame) runtime.Frame();
        EXPECT_NE(dynamic_cast<engine::NullSoundPlayer*>(&sound), nullptr);
        EXPECT_FALSE(sound.HasDevice());
        EXPECT_TRUE(sound.MusicOn()) << "the saved switch is applied, to a player that plays nothing";
        EXPECT_EQ(runtime.State().at("sound").at("device"), false);
    }
    // Read after the block above has destroyed the runtime, so a device opened during its shutdown
    // would count too.
    EXPECT_EQ(engine::OpenAlSoundPlayer::DevicesOpened(), 0);
}

}  // namespace
