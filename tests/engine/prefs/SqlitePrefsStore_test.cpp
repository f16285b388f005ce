/*
 * Checks a SQLite-backed key-value store against real files: what it keeps, what it does with
 * files it cannot use, and how it behaves while storage fails. Each test works in its own scratch
 * directory and usually reopens the file with a fresh store, so that a passing check speaks of the
 * disk and not of memory. Damage is made by rewriting bytes while no store is open, locks and odd
 * rows come from a second plain SQLite connection, and machine faults from a VFS that must outlive
 * the stores using it. The log sink is shared by the process, so tests drain it before the step
 * whose messages they count.
 */
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/prefs/FaultyVfs.h"
#include "engine/prefs/FramePrefsStore.h"
#include "engine/prefs/ScratchDirectory.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using prefs_testing::FaultyVfs;
using prefs_testing::ReadFile;
using prefs_testing::ScratchDirectory;
using prefs_testing::WriteFile;

// A second connection to a store file, for looking inside it and for holding its lock.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    // Closing rolls back a transaction that is still open, so a lock taken with BEGIN IMMEDIATE
    // goes away with the object even when a failed assertion leaves the test early.
    ~RawDatabase() { sqlite3_close(_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // sqlite3_exec runs every statement in the string, so one call may hold several separated by
    // semicolons. A failure throws, which ends the test at once rather than letting it go on with
    // a half-prepared file.
    void Execute(const std::string& sql) {
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(_db));
        }
    }
    // The first column of the first row, as text.
    std::string Query(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(_db));
        }
        // The text belongs to the statement and dies with sqlite3_finalize, so it is copied here
        // first. A query without rows and a NULL value both give an empty string.
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            if (text != nullptr) result = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* _db = nullptr;
};

// "prefs.sqlite.corrupt-YYYYMMDD-HHMMSS", perhaps with "-N" after it.
bool IsMovedAsideName(const std::string& name) {
    const std::string prefix = "prefs.sqlite.corrupt-";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (name.rfind(prefix, 0) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    // The length is checked before the characters, so a short name gives false instead of reading
    // past its end.
    auto digits = [&](size_t from, size_t count) {
        return rest.size() >= from + count && std::all_of(rest.begin() + from, rest.begin() + from + count,
                                                          [](char c) { return c >= '0' && c <= '9'; });
    };
    // Eight digits fill positions 0 to 7, the dash is at 8 and six digits fill 9 to 14, which
    // makes 15 characters.
    if (!digits(0, 8) || rest.size() < 15 || rest[8] != '-' || !digits(9, 6)) return false;
    // With "-2" after the time the rest is 17 characters long and the digit check covers the one
    // at 16. A bare "-" is refused for its length and "-wal" for its letters, so a journal moved
    // along with its file is not counted as a second moved file.
    return rest.size() == 15 || (rest[15] == '-' && rest.size() > 16 && digits(16, rest.size() - 16));
}

// A directory is listed in no fixed order, so the paths are sorted to give the tests a stable one.
// Subdirectories are not searched.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> moved;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (IsMovedAsideName(entry.path().filename().string())) moved.push_back(entry.path());
    }
    std::sort(moved.begin(), moved.end());
    return moved;
}

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    // The sink outlives the single test, so lines left by an earlier one would upset the exact
    // counts below.
    void SetUp() override { LogSink::Instance().Clear(); }
    std::vector<LogLine> TakeLog() { return LogSink::Instance().TakeLines(); }

    // Must stay declared before _file, whose initializer asks it for the path: members are
    // initialized in order of declaration.
    ScratchDirectory _directory;
    std::filesystem::path _file = _directory.Path() / "prefs.sqlite";
};

// One way to spoil a store file. The name becomes the end of the test's name, so it may hold only
// letters, digits and underscores; make is called with a path at which nothing exists yet.
struct BadFile {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
};

class SqlitePrefsStoreBadFile : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SqlitePrefsStoreBadFile, IsMovedAsideKeptAndReportedOnceAndTheStoreStartsEmpty) {
    GetParam().make(_file);
    // Read before the store opens the path, since afterwards a new file stands there and the old
    // bytes can only be compared through the moved copy.
    const std::string originalBytes = ReadFile(_file);

    {
        SqlitePrefsStore store(_file);
        std::vector<LogLine> log = TakeLog();
        std::vector<std::filesystem::path> moved = MovedAside(_directory.Path());
        // These two stop the test when they fail, because the lines below index moved[0] and
        // log[0].
        ASSERT_EQ(moved.size(), 1u);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].level, LogLevel::Error);
        EXPECT_NE(log[0].text.find(_file.string() + " could not be read"), std::string::npos) << log[0].text;
        EXPECT_NE(log[0].text.find("moved it to " + moved[0].string()), std::string::npos) << log[0].text;
        EXPECT_EQ(ReadFile(moved[0]), originalBytes) << "the bad file is kept as it was";

        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.Entries().empty());
        store.SetString("model", "{}");
        EXPECT_TRUE(store.Save());
    }
    // The first store is closed by now. The second must find a sound file, so it has nothing to
    // report: the bad file costs one message in all, not one at each start.
    SqlitePrefsStore reopened(_file);
    EXPECT_EQ(reopened.GetString("model"), "{}");
    EXPECT_TRUE(TakeLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefsStoreBadFile,
    ::testing::Values(
        BadFile{"Garbage",
                [](const std::filesystem::path& file) {
                    std::string bytes;
                    // A fixed formula gives the same bytes on every run: 13 for i = 0, then (7919
                    // + 13) % 251 = 151 for i = 1. The first byte already differs from the "S"
                    // that opens a SQLite header.
                    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
                    WriteFile(file, bytes);
                }},
        BadFile{
            "HeaderOnly",
            [](const std::filesystem::path& file) { WriteFile(file, std::string("SQLite format 3\0", 16)); }},
        BadFile{
            "AnotherProgramsDatabase",
            [](const std::filesystem::path& file) {
                // A sound SQLite file, but without the table the store needs, so being readable is
                // not enough to be accepted. The connection closes when the lambda returns, before
                // the test reads the bytes.
                RawDatabase other(file);
                other.Execute(
                    "CREATE TABLE settings (name TEXT, value TEXT); INSERT INTO settings VALUES ('a', 'b')");
            }},
        BadFile{"DamagedPages",
                [](const std::filesystem::path& file) {
                    {
                        // The inner block closes the store before the bytes are read. Closing the
                        // last connection copies the journal into the main file; with the journal
                        // still beside it, the main file alone would not hold all the rows.
                        SqlitePrefsStore store(file);
                        for (int i = 0; i < 300; ++i)
                            store.SetInt("IsPurchasedHotel1Room" + std::to_string(i), 1);
                        store.Save();
                    }
                    std::string bytes = ReadFile(file);
                    // Makes sure that bytes 4096 to 8191, the second page, exist before they are
                    // overwritten.
                    ASSERT_GT(bytes.size(), 8192u);
                    std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xA5');  // the table's root page
                    WriteFile(file, bytes);
                }},
        BadFile{"NotAStoreOfThisGame",
                [](const std::filesystem::path& file) {
                    // Table name and version number look right here and only the columns differ,
                    // so a check of the first two alone would take this file for a store.
                    RawDatabase other(file);
                    other.Execute("CREATE TABLE prefs (a, b, c); PRAGMA user_version = 1");
                }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsStoreTest, MovesTheJournalWithTheFileAndNeverOverwritesAnEarlierMove) {
    WriteFile(_file, "not a database, first");
    WriteFile(_directory.Path() / "prefs.sqlite-wal", "its journal");
    { SqlitePrefsStore store(_file); }
    WriteFile(_file, "not a database, second");  // again within the same second
    { SqlitePrefsStore store(_file); }

    std::vector<std::filesystem::path> moved = MovedAside(_directory.Path());
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{ReadFile(moved[0]), ReadFile(moved[1])};
    // Sorting the contents keeps the check independent of which of the two moved files has the
    // name that sorts first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"not a database, first", "not a database, second"}));
    bool journalMoved = false;
    for (const auto& file : moved) {
        std::filesystem::path journal = file;
        journal += "-wal";
        // Only the first bad file had a journal, so at most one of the two names has a "-wal"
        // partner. The flag is left alone for the other, whichever order they come in.
        if (std::filesystem::exists(journal)) journalMoved = ReadFile(journal) == "its journal";
    }
    EXPECT_TRUE(journalMoved) << "the journal sits beside the file it belongs to";
    EXPECT_EQ(TakeLog().size(), 2u);
}

TEST_F(SqlitePrefsStoreTest, KeepsEachValueWithItsTypeInAWalFile) {
    // None of these three levels exists, so opening has to create the whole chain of directories.
    std::filesystem::path directory = _directory.Path() / "not" / "yet" / "there";
    {
        std::unique_ptr<PrefsStore> store = OpenPrefsStore(directory);
        store->SetInt("HotelLvl1", 2);
        store->SetString("CashHotel1Room0", "3000000000");
        ASSERT_TRUE(store->Save());

        // Opened while the store still is: in WAL mode a second connection sees the committed rows
        // even though they may be only in the journal so far.
        RawDatabase raw(directory / "prefs.sqlite");
        EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
        EXPECT_EQ(raw.Query("SELECT typeof(value) FROM prefs WHERE key = 'HotelLvl1'"), "integer");
        // The digits exceed 2147483647, the largest 32-bit int, and must stay a string. A column
        // with numeric affinity would have turned them into an integer, which typeof would reveal.
        EXPECT_EQ(raw.Query("SELECT typeof(value) || ':' || value FROM prefs WHERE key = 'CashHotel1Room0'"),
                  "text:3000000000");
    }
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SqlitePrefsStoreTest, ASavedChangeSurvivesACrashRightAfterTheSave) {
    {
        SqlitePrefsStore store(_file);
        store.SetString("model", "before");
        ASSERT_TRUE(store.Save());
    }
    // The first store is closed before this point because a SQLite connection must not be carried
    // across a fork. Parent and child each open their own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game: one write, one save, then it dies without closing anything.
        SqlitePrefsStore store(_file);
        store.SetString("model", "saved");
        store.SetInt("HotelLvl1", 4);
        bool saved = store.Save();
        store.SetInt("HotelLvl1", 5);  // written but never saved
        // _exit runs no destructors, so the store is not closed and gets no chance to flush the
        // unsaved 5. It also keeps the child from running the rest of the test program. The exit
        // status carries the result of Save to the parent.
        _exit(saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // If the child's own Save had failed, the values checked below would prove nothing about the
    // crash.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SqlitePrefsStore reopened(_file);
    EXPECT_EQ(reopened.GetString("model"), "saved");
    EXPECT_EQ(reopened.GetInt("HotelLvl1"), 4);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SqlitePrefsStoreTest, TheJournalStaysBoundedThroughThousandsOfSaves) {
    {
        SqlitePrefsStore store(_file);
        for (int i = 0; i < 300; ++i) store.SetInt("LvlHotel1Room" + std::to_string(i), i);
        ASSERT_TRUE(store.Save());
        for (int i = 1; i <= 6000; ++i) {
            // The LL suffix makes the product 64 bits wide: the last one, 6000 * 1000000 =
            // 6000000000, does not fit a 32-bit int.
            store.SetString("CashHotel1Reception0", std::to_string(i * 1000000LL));
            ASSERT_TRUE(store.Save());
        }
        std::filesystem::path journal = _file;
        journal += "-wal";
        // One 4 KiB page per save: without checkpoints the journal would pass 24 MiB here.
        EXPECT_LT(std::filesystem::file_size(journal), 20u * 1024 * 1024);
    }
    SqlitePrefsStore reopened(_file);
    EXPECT_EQ(reopened.GetString("CashHotel1Reception0"), "6000000000");
    // 300 room keys and the one key that was rewritten 6000 times.
    EXPECT_EQ(reopened.Entries().size(), 301u);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SqlitePrefsStoreTest, AFailedCommitIsReportedOnceAndTheNextSaveRetriesIt) {
    // The lock is held further down by this same thread, which releases it only after both Saves
    // have returned, so a longer wait could not help and would just slow the test.
    SqlitePrefsStore store(_file, 5ms);
    store.SetInt("a", 1);
    store.SetInt("gone", 1);
    ASSERT_TRUE(store.Save());
    {
        RawDatabase other(_file);
        // IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the first
        // write and leave the store free to commit.
        other.Execute("BEGIN IMMEDIATE");  // another writer holds the file
        store.SetInt("a", 2);
        store.DeleteKey("gone");
        EXPECT_FALSE(store.Save());
        // A second change between two failures: the batch has to grow without losing the update
        // and the delete of the first attempt, and the repeated failure must add no second log
        // line.
        store.SetString("b", "x");
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_EQ(store.GetInt("a"), 2) << "the change stays visible";
        other.Execute("ROLLBACK");
    }
    std::vector<LogLine> log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, LogLevel::Error);
    EXPECT_NE(log[0].text.find(_file.string()), std::string::npos) << log[0].text;
    EXPECT_NE(log[0].text.find("locked"), std::string::npos) << log[0].text;

    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    log = TakeLog();
    // The recovery is reported too, once and as information, so the log shows when the trouble
    // ended.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, LogLevel::Info);
    // Read through a separate store, which sees only what was committed: a is 2, "gone" is deleted
    // and b is there, so both failed batches arrived together.
    EXPECT_EQ(SqlitePrefsStore(_file).Entries(),
              (std::vector<std::pair<std::string, PrefsStore::Value>>{{"a", 2}, {"b", std::string("x")}}));

    {
        RawDatabase other(_file);
        other.Execute("BEGIN IMMEDIATE");
        store.DeleteAll();
        EXPECT_FALSE(store.Save());
        other.Execute("ROLLBACK");
    }
    // The first store already shows itself as empty, but a fresh one reads the file, where both
    // rows must remain until a commit succeeds.
    EXPECT_EQ(SqlitePrefsStore(_file).Entries().size(), 2u) << "the failed DeleteAll changed nothing";
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(SqlitePrefsStore(_file).Entries().empty()) << "and the retry committed it";
}

TEST_F(SqlitePrefsStoreTest, WithNoUsableDirectoryItWorksInMemoryAndSaveFails) {
    // A regular file stands where the directory should be, so no directory can be made there and
    // the open has to fail.
    WriteFile(_directory.Path() / "a file", "");
    SqlitePrefsStore store(_directory.Path() / "a file" / "prefs.sqlite");
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    std::vector<LogLine> log = TakeLog();
    ASSERT_EQ(log.size(), 2u) << "one line for the open, one for the first failed save";
    EXPECT_EQ(log[0].level, LogLevel::Error);
    EXPECT_EQ(log[1].level, LogLevel::Error);
}

TEST_F(SqlitePrefsStoreTest, IgnoresStoredNumbersBeyondIntAndDeleteAllRemovesThem) {
    { SqlitePrefsStore create(_file); }
    {
        RawDatabase raw(_file);
        // 1099511627776 is 2 to the power 40, far above the int limit of 2147483647. Cut down to
        // 32 bits it would turn into 0, a believable wrong value, so the row has to be skipped
        // instead.
        raw.Execute("INSERT INTO prefs VALUES ('big', 1099511627776), ('small', 5)");
    }
    SqlitePrefsStore store(_file);
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_EQ(store.GetInt("small"), 5);
    std::vector<LogLine> log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, LogLevel::Warning);
    EXPECT_NE(log[0].text.find("\"big\""), std::string::npos) << log[0].text;

    // The store never loaded "big", so deleting only the keys it knows would leave that row
    // behind. The count of 0 below shows that the table itself was cleared.
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    RawDatabase raw(_file);
    EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs"), "0");
}

// A save with a few keys, closed.
void MakeSave(const std::filesystem::path& file, int keys = 3) {
    // Writes Key0 = 0, Key1 = 1, Key2 = 2 by default, plus the model. The store closes on return,
    // which folds the journal into the main file, so callers may compare or damage that file
    // alone.
    SqlitePrefsStore store(file);
    for (int i = 0; i < keys; ++i) store.SetInt("Key" + std::to_string(i), i);
    store.SetString("model", "{\"Cash\":250}");
    ASSERT_TRUE(store.Save());
}

bool Mentions(const std::vector<LogLine>& log, const std::string& text) {
    return std::any_of(log.begin(), log.end(),
                       [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

// One kind of failing storage. The code is the SQLite result handed to the VFS along with the
// fault, and is 0 for the faults that are listed without one.
struct EnvironmentFault {
    const char* name;
    FaultyVfs::Fault fault;
    int code;
    bool savedGameReadable;  // the game can still play on from the save
};

class SqlitePrefsStoreEnvironment : public SqlitePrefsStoreTest,
                                    public ::testing::WithParamInterface<EnvironmentFault> {};

// The machine, not the file, is at fault: the save stays where it is, untouched, the player is told,
// the game plays on unsaved, and once the cause is gone a later Save goes through (or, when this run
// could not read the save, leaves it for the next start instead of writing a new game over it).
TEST_P(SqlitePrefsStoreEnvironment, LeavesTheSaveWhereItIsPlaysOnUnsavedAndRetriesLater) {
    MakeSave(_file);
    const std::string before = ReadFile(_file);
    TakeLog();
    {
        // Declared before the store so that it is destroyed after it. The store is not handed this
        // object: having it in place is enough for the opens that follow to meet its faults.
        FaultyVfs vfs;
        vfs.Set(GetParam().fault, GetParam().code);
        SqlitePrefsStore store(_file);
        // With no pause between attempts, the Save after the fault is cleared tries the file at
        // once instead of waiting for a timer.
        store.SetRetryInterval(0ms);
        EXPECT_TRUE(MovedAside(_directory.Path()).empty());
        EXPECT_EQ(store.HasKey("model"), GetParam().savedGameReadable);
        // A full disk shows at the first commit, the others at the open.
        if (!store.IsPersistent()) {
            EXPECT_TRUE(Mentions(TakeLog(), "left as it is"));
        }

        store.SetInt("Key0", 100);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.StorageProblem().empty()) << "the player is told";
        EXPECT_EQ(ReadFile(_file), before) << "nothing written while the fault lasts";

        vfs.Set(FaultyVfs::Fault::None);
        if (GetParam().savedGameReadable) {
            EXPECT_TRUE(store.Save()) << "the retry goes through";
            EXPECT_TRUE(store.StorageProblem().empty());
        } else {
            // The store holds only what was set in this run, here Key0. Writing that out would
            // wipe out the progress it never managed to read, so it refuses even though the disk
            // works again.
            EXPECT_FALSE(store.Save()) << "a new game never replaces the save it could not read";
            EXPECT_NE(store.StorageProblem().find("Restart"), std::string::npos) << store.StorageProblem();
        }
    }
    SqlitePrefsStore reopened(_file);
    EXPECT_EQ(reopened.GetString("model"), "{\"Cash\":250}");
    EXPECT_EQ(reopened.GetInt("Key1"), 1);
    // Key0 was saved as 0 and set to 100 during the fault. The 100 arrives only if the save had
    // been read; otherwise the file keeps its 0.
    EXPECT_EQ(reopened.GetInt("Key0"), GetParam().savedGameReadable ? 100 : 0);
    EXPECT_TRUE(MovedAside(_directory.Path()).empty());
}

// The three open failures keep the save from being read at all. With a full disk or a read-only
// medium the file still opens and reads, and only the commit fails.
INSTANTIATE_TEST_SUITE_P(
    Faults, SqlitePrefsStoreEnvironment,
    ::testing::Values(EnvironmentFault{"IoError", FaultyVfs::Fault::OpenFails, SQLITE_IOERR, false},
                      EnvironmentFault{"Permission", FaultyVfs::Fault::OpenFails, SQLITE_PERM, false},
                      EnvironmentFault{"CannotOpen", FaultyVfs::Fault::OpenFails, SQLITE_CANTOPEN, false},
                      EnvironmentFault{"DiskFull", FaultyVfs::Fault::DiskFull, 0, true},
                      EnvironmentFault{"ReadOnlyMedium", FaultyVfs::Fault::ReadOnlyMedium, 0, true}),
    [](const ::testing::TestParamInfo<EnvironmentFault>& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsStoreTest, AFolderThatIsADanglingLinkIsReportedAndTheSaveIsWrittenOnceItIsThere) {
    const std::filesystem::path target = _directory.Path() / "card";
    const std::filesystem::path link = _directory.Path() / "data";
    // The link is made while its target does not exist, which is how a folder on an absent card
    // looks.
    std::filesystem::create_directory_symlink(target, link);
    {
        SqlitePrefsStore store(link / "prefs.sqlite");
        store.SetRetryInterval(0ms);
        std::vector<LogLine> log = TakeLog();
        EXPECT_TRUE(Mentions(log, "not mounted")) << (log.empty() ? "" : log[0].text);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link is left alone";
        store.SetInt("a", 1);
        EXPECT_FALSE(store.Save());

        std::filesystem::create_directory(target);  // the card is back, empty
        // Set after the folder appears, while "a" was set before. The file is new, so the Save has
        // to write every entry and not just this latest change.
        store.SetInt("b", 2);
        EXPECT_TRUE(store.Save());
    }
    SqlitePrefsStore reopened(link / "prefs.sqlite");
    EXPECT_EQ(reopened.Entries().size(), 2u) << "everything of the run, not just the last change";
}

TEST_F(SqlitePrefsStoreTest, APathThatIsAFolderIsLeftWhereItIs) {
    // A folder is no damaged save, so it must not be renamed like one.
    std::filesystem::create_directory(_file);
    SqlitePrefsStore store(_file);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(std::filesystem::is_directory(_file));
    EXPECT_TRUE(MovedAside(_directory.Path()).empty());
}

TEST_F(SqlitePrefsStoreTest, ASaveOfANewerVersionIsLeftAlone) {
    MakeSave(_file);
    { RawDatabase(_file).Execute("PRAGMA user_version = 9"); }
    TakeLog();
    // The file is sound and differs only in its version number, so it must not be moved aside as
    // damaged.
    SqlitePrefsStore store(_file);
    EXPECT_TRUE(MovedAside(_directory.Path()).empty());
    EXPECT_TRUE(Mentions(TakeLog(), "newer version"));
}

TEST_F(SqlitePrefsStoreTest, ARowOfTheWrongTypeIsSkippedWithAWarningNamingItsKeyAndTheRestIsUsed) {
    MakeSave(_file);
    {
        RawDatabase raw(_file);
        raw.Execute(
            "PRAGMA ignore_check_constraints = ON; INSERT INTO prefs VALUES ('HotelLvl1', 2.5), ('Blob', "
            "x'0102')");
    }
    TakeLog();
    SqlitePrefsStore store(_file);
    std::vector<LogLine> log = TakeLog();
    EXPECT_TRUE(MovedAside(_directory.Path()).empty());
    EXPECT_EQ(store.GetString("model"), "{\"Cash\":250}");
    EXPECT_EQ(store.GetInt("Key2"), 2);
    EXPECT_FALSE(store.HasKey("HotelLvl1"));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(Mentions(log, "\"HotelLvl1\""));
    EXPECT_TRUE(Mentions(log, "\"Blob\""));
}

TEST_F(SqlitePrefsStoreTest, ADamagedFileIsSalvagedRowByRowIntoAFreshStoreAndKeptAside) {
    {
        SqlitePrefsStore store(_file);
        // Counting from 10000 gives every key five digits, so text order equals number order and
        // Key10000 and Key11999 are the two ends of the range, far from the damage in the middle.
        for (int i = 0; i < 2000; ++i)
            store.SetString("Key" + std::to_string(10000 + i), std::string(40, 'x'));
        ASSERT_TRUE(store.Save());
    }
    std::string bytes = ReadFile(_file);
    // Whole pages in the file. With 30 pages, for example, the fill below starts at 15 * 4096 =
    // 61440 and stops before 65536, which is exactly one page.
    const size_t pages = bytes.size() / 4096;
    ASSERT_GT(pages, 20u);
    // One leaf page in the middle of the table.
    std::fill(bytes.begin() + 4096 * (pages / 2), bytes.begin() + 4096 * (pages / 2 + 1), '\xA5');
    WriteFile(_file, bytes);
    TakeLog();
    size_t salvaged = 0;
    {
        SqlitePrefsStore store(_file);
        std::vector<LogLine> log = TakeLog();
        ASSERT_EQ(MovedAside(_directory.Path()).size(), 1u) << "the damaged file is kept aside";
        EXPECT_EQ(ReadFile(MovedAside(_directory.Path())[0]), bytes);
        EXPECT_TRUE(Mentions(log, "salvaged")) << (log.empty() ? "" : log.back().text);
        salvaged = store.Entries().size();
        // A row has 8 bytes of key and 40 of value, so a page holds at most 4096 / 48 = 85 of
        // them. Losing one page of rows therefore leaves at least 1915.
        EXPECT_GT(salvaged, 1900u) << "only the damaged page's rows are lost";
        EXPECT_LT(salvaged, 2000u);
        EXPECT_TRUE(store.HasKey("Key10000"));
        EXPECT_TRUE(store.HasKey("Key11999"));
    }
    SqlitePrefsStore reopened(_file);
    // The same count after a reopen, with nothing logged, shows that the salvage ran once and does
    // not repeat at each start.
    EXPECT_EQ(reopened.Entries().size(), salvaged) << "the salvage was committed to the new store";
    EXPECT_TRUE(TakeLog().empty());
}

// SQLite opens a file it may not write for reading without an error: such a connection can never
// save, so it is a write fault like any other, and the file is opened again once it can be written.
TEST_F(SqlitePrefsStoreTest, AFileThatOpensReadOnlyIsOpenedAgainOnceItCanBeWritten) {
    MakeSave(_file);
    TakeLog();
    {
        FaultyVfs vfs;
        vfs.Set(FaultyVfs::Fault::ReadOnlyFile);
        SqlitePrefsStore store(_file);
        store.SetRetryInterval(0ms);
        EXPECT_EQ(store.GetString("model"), "{\"Cash\":250}") << "the save is played on";
        store.SetInt("Key0", 100);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.StorageProblem().empty());

        vfs.Set(FaultyVfs::Fault::None);  // the file's mode is fixed while the game runs
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(store.StorageProblem().empty());
        EXPECT_TRUE(Mentions(TakeLog(), "opened again"));
    }
    EXPECT_EQ(SqlitePrefsStore(_file).GetInt("Key0"), 100);
}

// A medium that turns read-only (or goes away) under an open connection: the connection is dropped
// and the file opened again on the retry timer, so the session is saved once the fault is gone.
TEST_F(SqlitePrefsStoreTest, AConnectionWhoseCommitsFailAsReadOnlyIsReplaced) {
    MakeSave(_file);
    TakeLog();
    {
        FaultyVfs vfs;
        // Opened before any fault is set, so this connection starts out writable and only its
        // later commits fail.
        SqlitePrefsStore store(_file);
        store.SetRetryInterval(0ms);
        ASSERT_TRUE(store.IsPersistent());
        vfs.Set(FaultyVfs::Fault::ReadOnlyFile);  // new opens are read-only too
        store.SetInt("Key0", 100);
        {
            RawDatabase other(_file);
            other.Execute("PRAGMA query_only = 1");
        }
        // Replaces the fault set above and now hits the connection that is already open: its
        // commit fails and the store must let go of it.
        vfs.Set(FaultyVfs::Fault::ReadOnlyMedium);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.IsPersistent()) << "the connection that cannot write is closed";
        // Now an open succeeds again, but for reading only. The store must notice this and go on
        // failing until the last fault is cleared and a reopen gives it a writable connection.
        vfs.Set(FaultyVfs::Fault::ReadOnlyFile);
        EXPECT_FALSE(store.Save()) << "a read-only reopen is not taken for a working one";
        vfs.Set(FaultyVfs::Fault::None);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SqlitePrefsStore(_file).GetInt("Key0"), 100);
}

// On a nearly full disk the game's own journal must not take the last free space: it is cut back
// past a small limit, and a commit that finds the disk full frees the journal and tries again.
TEST_F(SqlitePrefsStoreTest, TheJournalNeverFillsANearlyFullDisk) {
    FaultyVfs vfs;
    // 600 KiB is room for about 149 frames of 4096 + 24 bytes, while the loop below makes 3000
    // commits, so the journal has to be cut back many times for every Save to succeed.
    vfs.SetJournalSpace(600 * 1024);  // what is left on the disk for the journal
    {
        SqlitePrefsStore store(_file);
        for (int i = 0; i < 200; ++i)
            store.SetString("CashHotel1Room" + std::to_string(i), std::string(40, '7'));
        ASSERT_TRUE(store.Save());
        for (int i = 1; i <= 3000; ++i) {
            store.SetString("CashHotel1Reception0", std::to_string(i));
            ASSERT_TRUE(store.Save()) << "save " << i;
        }
    }
    EXPECT_LE(vfs.LargestJournal(), 600 * 1024);
    EXPECT_EQ(SqlitePrefsStore(_file).GetString("CashHotel1Reception0"), "3000");
    // Making room in the journal is routine work and must not show up in the log as a problem.
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SqlitePrefsStoreTest, TheJournalStaysWithinItsLimitWithRoomToSpare) {
    FaultyVfs vfs;
    SqlitePrefsStore store(_file);
    for (int i = 1; i <= 3000; ++i) {
        store.SetString("CashHotel1Reception0", std::to_string(i));
        ASSERT_TRUE(store.Save());
    }
    // 256 pages of 4 KiB and the frame headers of one commit.
    EXPECT_LE(vfs.LargestJournal(), 256 * (4096 + 24) + 32 + 2 * (4096 + 24));
}

// The game commits at the end of each frame; near the journal's limit those commits wait a frame
// or two for the checkpoint thread rather than cut the journal back on the frame, and the limit holds.
TEST_F(SqlitePrefsStoreTest, FrameCommitsKeepTheJournalWithinItsLimitAndWaitOnlyAFewFramesInARow) {
    FaultyVfs vfs;
    FramePrefsStore store(std::make_unique<SqlitePrefsStore>(_file));
    int waitingInARow = 0;
    int longestWait = 0;
    for (int i = 1; i <= 3000; ++i) {
        store.SetString("CashHotel1Reception0", std::to_string(i));
        store.Save();
        ASSERT_TRUE(store.CommitFrame());
        // A request still pending after CommitFrame means that this frame's changes were put off.
        // Two such frames followed by a commit count 1, 2, 0 and leave the longest wait at 2.
        waitingInARow = store.CommitRequested() ? waitingInARow + 1 : 0;
        longestWait = std::max(longestWait, waitingInARow);
    }
    EXPECT_LE(longestWait, 8) << "a frame's changes wait at most a few frames";
    EXPECT_LE(vfs.LargestJournal(), 256 * (4096 + 24) + 32 + 2 * (4096 + 24));
    // The last frame may have put its changes off as well, so they are committed now, before a
    // second store reads the file.
    ASSERT_TRUE(store.CommitNow());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(SqlitePrefsStore(_file).GetString("CashHotel1Reception0"), "3000");
}

TEST_F(SqlitePrefsStoreTest, TheLastSaveAtQuitDoesNotWaitForTheRetryTimer) {
    MakeSave(_file);
    {
        FaultyVfs vfs;
        vfs.Set(FaultyVfs::Fault::ReadOnlyFile);
        SqlitePrefsStore store(_file);  // tries its file again every five seconds
        // The fault is gone at once, but the store still holds what it opened under it and its
        // next timed attempt is seconds away. SaveLastTime can succeed only by trying the file
        // again without that wait.
        vfs.Set(FaultyVfs::Fault::None);
        store.SetInt("Key0", 100);
        EXPECT_TRUE(store.SaveLastTime());
    }
    EXPECT_EQ(SqlitePrefsStore(_file).GetInt("Key0"), 100);
}

TEST_F(SqlitePrefsStoreTest, AnEmptySaveFileIsTreatedAsDamagedAndThePlayerIsTold) {
    // SQLite accepts a file of zero bytes as a new, empty database without an error, so the store
    // has to look for this case itself, or a lost save would pass for a first start.
    WriteFile(_file, "");
    SqlitePrefsStore store(_file);
    EXPECT_TRUE(store.IsPersistent());
    ASSERT_EQ(MovedAside(_directory.Path()).size(), 1u) << "the empty file is kept aside";
    EXPECT_TRUE(Mentions(TakeLog(), "empty"));
    EXPECT_EQ(store.TakePlayerNotices().size(), 1u);
}

TEST_F(SqlitePrefsStoreTest, ASalvageKeepsOnlyRowsWhoseKeysAreText) {
    {
        SqlitePrefsStore store(_file);
        for (int i = 0; i < 2000; ++i)
            store.SetString("Key" + std::to_string(10000 + i), std::string(40, 'x'));
        ASSERT_TRUE(store.Save());
    }
    {
        RawDatabase raw(_file);
        // Three keys that are not valid UTF-8: ff occurs in no UTF-8 text, c3 needs a continuation
        // byte where 28 follows, and ed a0 80 encodes a surrogate. CAST from a blob keeps the
        // bytes as they are.
        raw.Execute(
            "INSERT INTO prefs VALUES (CAST(x'ff41' AS TEXT), 1), (CAST(x'c328' AS TEXT), 2),"
            " (CAST(x'eda080' AS TEXT), 3)");
    }
    std::string bytes = ReadFile(_file);
    const size_t pages = bytes.size() / 4096;
    // Overwrites one page in the middle, which makes the store salvage the file row by row. That
    // is the path on which the three bad keys have to be dropped.
    std::fill(bytes.begin() + 4096 * (pages / 2), bytes.begin() + 4096 * (pages / 2 + 1), '\xA5');
    WriteFile(_file, bytes);
    SqlitePrefsStore store(_file);
    ASSERT_EQ(MovedAside(_directory.Path()).size(), 1u);
    EXPECT_TRUE(store.HasKey("Key11999"));
    // Entries is checked as a whole, so a bad key would be found under whatever spelling it came
    // through.
    for (const auto& [key, value] : store.Entries()) EXPECT_TRUE(IsValidUtf8(key)) << key;
}

// Journal files made while the save was read-only take its mode; once it is writable they must be too,
// or every connection opens them for reading only and no save ever goes through.
TEST_F(SqlitePrefsStoreTest, JournalFilesLeftReadOnlyFollowTheWritableFileAgain) {
    MakeSave(_file);
    std::filesystem::path shm = _file;
    shm += "-shm";
    // An empty shared-memory file stands in the place where SQLite expects its own, and the next
    // step leaves it with read permission only.
    WriteFile(shm, "");
    std::filesystem::permissions(shm,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    SqlitePrefsStore store(_file);
    // Checked right after the open, before any save: the store itself must have given the owner
    // write permission back.
    EXPECT_NE(std::filesystem::status(shm).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    store.SetInt("Key0", 5);
    EXPECT_TRUE(store.Save());
}

}  // namespace
}  // namespace engine
