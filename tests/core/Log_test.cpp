/*
 * Checks that core::Log passes its messages to the engine's log sink at the matching level. The
 * sink and the on-off switch are shared by the whole program, so the fixture clears the first
 * before and after each test and turns the second back on.
 */
#include "core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Log.h"

namespace {

class LogWritesToTheEngineSink : public ::testing::Test {
protected:
    void SetUp() override { engine::LogSink::Instance().Clear(); }
    void TearDown() override {
        // The test that disables logs would otherwise leave Info switched off for the tests after
        // it.
        core::Log::SetIsLogsEnabled(true);
        engine::LogSink::Instance().Clear();
    }
};

TEST_F(LogWritesToTheEngineSink, EachLevelGoesToItsOwnLevel) {
    core::Log::Info("hello");
    core::Log::Warning("careful");
    core::Log::Error("broken");
    core::Log::Exception(std::out_of_range("no such key"));

    const auto lines = engine::LogSink::Instance().TakeLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "hello");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[3].level, engine::LogLevel::Exception);
    // The exception's type name is put in front of its what() text.
    EXPECT_EQ(lines[3].text, "std::out_of_range: no such key");
}

TEST_F(LogWritesToTheEngineSink, DisabledLogsDropOnlyInformation) {
    core::Log::SetIsLogsEnabled(false);
    core::Log::Info("dropped");
    core::Log::Warning("kept");
    core::Log::Error("kept too");

    const auto lines = engine::LogSink::Instance().TakeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "kept");
    EXPECT_EQ(lines[1].text, "kept too");
}

}  // namespace
