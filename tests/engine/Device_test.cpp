/*
 * Checks an identifier that is created once and kept in a file, and a model name read from a text
 * file with a fixed fallback. Building a new Device on the same directory plays the part of a
 * later program start. Each test has its own scratch directory and begins with a cleared log sink,
 * so warnings can be counted exactly.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/prefs/ScratchDirectory.h"

namespace engine {
namespace {

using prefs_testing::ReadFile;
using prefs_testing::ScratchDirectory;
using prefs_testing::WriteFile;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { LogSink::Instance().Clear(); }

    // Must stay the first member, because the two paths below are built from it. Nothing creates
    // the _noModel file, so those devices use the fallback name.
    ScratchDirectory _directory;
    std::filesystem::path _idFile = _directory.Path() / "device_id";
    std::filesystem::path _noModel = _directory.Path() / "no product name";
};

// In the 36-character form, index 14 holds the version digit and index 19 the variant, one of 8,
// 9, a or b. IsIdentifier comes first so that only accepted text is indexed.
bool IsVersion4Uuid(const std::string& id) {
    return Device::IsIdentifier(id) && id[14] == '4' &&
           std::string("89ab").find(id[19]) != std::string::npos &&
           id.find_first_of("ABCDEF") == std::string::npos;
}

TEST_F(DeviceTest, IdentifierIsMadeOnceAndReadBackOnLaterStarts) {
    const std::string first = Device(_directory.Path(), _noModel).UniqueIdentifier();
    EXPECT_TRUE(IsVersion4Uuid(first)) << first;
    EXPECT_EQ(ReadFile(_idFile), first + "\n");
    EXPECT_EQ(Device(_directory.Path(), _noModel).UniqueIdentifier(), first);

    ScratchDirectory other;
    EXPECT_NE(Device(other.Path(), _noModel).UniqueIdentifier(), first) << "another installation, another id";
    EXPECT_TRUE(LogSink::Instance().Lines().empty());
}

TEST_F(DeviceTest, CreatesTheDataDirectoryForTheIdentifier) {
    std::filesystem::path nested = _directory.Path() / "a" / "b";
    const std::string id = Device(nested, _noModel).UniqueIdentifier();
    // Equal identifiers prove that the file was really written below the two new directories.
    EXPECT_EQ(Device(nested, _noModel).UniqueIdentifier(), id);
}

TEST_F(DeviceTest, AnUnusableIdentifierFileIsReplacedWithANewIdentifier) {
    // The third text has the right length and dashes but no hex digits. The last needs its
    // explicit length of 3, or the leading zero byte would make it an empty string like the first.
    for (const std::string& content :
         {std::string(), std::string("garbage\n"), std::string("zzzzzzzz-zzzz-4zzz-8zzz-zzzzzzzzzzzz\n"),
          std::string("\x00\xff\x10", 3)}) {
        SCOPED_TRACE(content);
        WriteFile(_idFile, content);
        const std::string id = Device(_directory.Path(), _noModel).UniqueIdentifier();
        EXPECT_TRUE(IsVersion4Uuid(id)) << id;
        EXPECT_EQ(Device(_directory.Path(), _noModel).UniqueIdentifier(), id) << "the new one was kept";
        // One line for two devices: the first warns and replaces the file, the second finds it
        // usable. Taking the lines empties the sink for the next round.
        std::vector<LogLine> log = LogSink::Instance().TakeLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].level, LogLevel::Warning);
    }
}

TEST_F(DeviceTest, KeepsAnIdentifierWrittenByHandWithSurroundingWhiteSpace) {
    WriteFile(_idFile, "  0F8FAD5B-D9CB-469F-A165-70867728950E \n");
    // Only the white space goes; the capitals stay, although newly made identifiers are lower
    // case.
    EXPECT_EQ(Device(_directory.Path(), _noModel).UniqueIdentifier(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
}

TEST_F(DeviceTest, ModelNameComesFromTheProductNameOrFallsBack) {
    struct Case {
        const char* content;  // null: no file
        const char* expected;
    };
    for (const Case& c :
         {Case{"ThinkPad X1 Carbon Gen 9\n", "ThinkPad X1 Carbon Gen 9"},
          Case{"  Standard PC (Q35 + ICH9, 2009) \nsecond line\n", "Standard PC (Q35 + ICH9, 2009)"},
          Case{"To be filled by O.E.M.\n", "Linux PC"}, Case{"\n", "Linux PC"},
          Case{"bad\x01name\n", "Linux PC"}, Case{nullptr, "Linux PC"}}) {
        std::filesystem::path file = _directory.Path() / "product_name";
        // Removes the previous case's file, so that the null case really runs without one.
        std::filesystem::remove(file);
        if (c.content != nullptr) WriteFile(file, c.content);
        EXPECT_EQ(Device::ReadModelName(file), c.expected) << (c.content ? c.content : "(no file)");
    }
    EXPECT_EQ(Device(_directory.Path(), _noModel).ModelName(), "Linux PC");
    EXPECT_EQ(Device(_directory.Path(), _noModel).PlatformName(), "Linux");
}

}  // namespace
}  // namespace engine
