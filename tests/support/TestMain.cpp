#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"
#include "level/world/Kinds.h"

int main(int argc, char** argv) {
    // Tests read log lines from memory; echoing them to stderr only clutters the output.
    engine::LogSink::Instance().SetEchoToStderr(false);
    // The game speaks the device's language; tests read its English texts, whatever the machine's
    // locale, and so do the games they start.
    setenv("LANGUAGE", "en", 1);
    // Content is read as the game reads it: with the records of every kind of place known.
    level::OfferKindRecordTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
