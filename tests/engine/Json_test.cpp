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

// Walking a parsed value recurses once per level: nesting past the limit is refused before parsing,
// counted outside strings only.
TEST(ParseJson, RefusesNestingDeeperThanItsLimit) {
    const int limit = engine::kMaxJsonDepth;
    EXPECT_NO_THROW(engine::ParseJson(std::string(limit, '[') + std::string(limit, ']')));
    EXPECT_THROW(engine::ParseJson(std::string(limit + 1, '[') + std::string(limit + 1, ']')),
                 std::invalid_argument);
    EXPECT_THROW(engine::ParseJson(std::string(100000, '{')), std::invalid_argument);
    EXPECT_EQ(
        engine::ParseJson("{\"a\":\"" + std::string(2000, '[') + "\\\"{\"}")["a"].get<std::string>().size(),
        2002u);
}

TEST(Utf8, IsCheckedAndStrayBytesAreReplaced) {
    EXPECT_TRUE(engine::IsValidUtf8("Hôtel €"));
    for (const char* bad : {"\xff", "\xc3\x28", "\xed\xa0\x80", "\xc0\xaf", "ab\xe2\x82"}) {
        EXPECT_FALSE(engine::IsValidUtf8(bad)) << bad;
        EXPECT_TRUE(engine::IsValidUtf8(engine::WithValidUtf8(bad))) << bad;
    }
    EXPECT_EQ(engine::WithValidUtf8("a\xff"
                                    "b"),
              "a\xef\xbf\xbd"
              "b");
}

}  // namespace
