#include <gtest/gtest.h>

#include "engine/Log.h"

int main(int argc, char** argv) {
    // Tests read log lines from memory; echoing them to stderr only clutters the output.
    engine::LogSink::Instance().SetEchoToStderr(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
