/*
 * Checks how the data directory is picked from two environment values passed as plain arguments,
 * and that a path given by the caller comes before that default. The process environment is not
 * changed.
 */
#include "engine/prefs/DataDirectory.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DataDirectory, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An empty or relative first value counts as unset: "relative/dir" with "/home/ann" gives
    // "/home/ann/.local/share/hotel". With neither value usable the result is the relative
    // "hotel-data".
    for (const Case& c :
         {Case{"/data", "/home/ann", "/data/hotel"}, Case{"", "/home/ann", "/home/ann/.local/share/hotel"},
          Case{nullptr, "/home/ann", "/home/ann/.local/share/hotel"},
          Case{"relative/dir", "/home/ann", "/home/ann/.local/share/hotel"},
          Case{nullptr, nullptr, "hotel-data"}, Case{"", "", "hotel-data"}}) {
        EXPECT_EQ(DataDirectoryFor(c.xdgDataHome, c.home), std::filesystem::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

TEST(DataDirectory, TheCallersChoiceWinsOverTheDefault) {
    EXPECT_EQ(ChooseDataDirectory("/tmp/run1"), std::filesystem::path("/tmp/run1"));
    EXPECT_EQ(ChooseDataDirectory({}), DefaultDataDirectory());
}

}  // namespace
}  // namespace engine
