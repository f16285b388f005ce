#pragma once

#include <gtest/gtest.h>

#include <string>

#include "FakeDriverHost.h"
#include "app/driver/DriverSession.h"
#include "engine/Json.h"

namespace app {

class DriverSessionFixture : public ::testing::Test {
protected:
    // Every reply must be one JSON object on one line.
    engine::Json Reply(const std::string& line) {
        const std::string text = session.Execute(line);
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        const engine::Json reply = engine::ParseJson(text);
        EXPECT_TRUE(reply.is_object()) << text;
        return reply;
    }

    FakeDriverHost host;
    DriverSession session{host};
};

}  // namespace app
