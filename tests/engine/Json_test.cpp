#include "engine/Json.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ParseJson, RefusesTextThatIsNotJsonItCanReadAsInvalidArgument) {
    EXPECT_EQ(engine::ParseJson(R"({"Cash": 250})")["Cash"], 250);
    // A number beyond a double is reported by the library as out of range, not as a parse error;
    // callers that handle unreadable text must see it as that too.
    for (const char* text : {"{", "", R"({"Cash": 1e400})", "[-1e99999]"}) {
        EXPECT_THROW(engine::ParseJson(text), std::invalid_argument) << text;
    }
}

}  // namespace
