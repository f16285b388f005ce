#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <variant>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Stored in the file's user_version; a file with another number belongs to another schema.
constexpr int kSchemaVersion = 1;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A failure while opening, by whose fault it is. Only a file that is not this store (damaged, not a
// database, another program's) is moved aside; anything else (a permission, a full disk, an I/O
// error, a storage that is not mounted, a read-only medium, a newer game's save) leaves the file
// where it is, and the game plays on without saving until the store can be opened.
enum class OpenFault { Environment, Damaged, NotTheStore };

class OpenError : public std::runtime_error {
public:
    OpenError(const std::string& what, OpenFault fault) : std::runtime_error(what), _fault(fault) {}
    OpenFault Fault() const { return _fault; }

private:
    OpenFault _fault;
};

OpenFault FaultOf(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
            return OpenFault::Damaged;
        case SQLITE_NOTADB:
            return OpenFault::NotTheStore;
        default:
            return OpenFault::Environment;
    }
}

[[noreturn]] void ThrowFor(sqlite3* db, int code) {
    throw OpenError(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code), FaultOf(code));
}

Statement Prepare(sqlite3* db, const char* sql, unsigned int flags = 0) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    if (code != SQLITE_OK) ThrowFor(db, code);
    return Statement(raw);
}

// Steps a statement that must yield one row and returns it (the statement stays on that row).
void StepToRow(sqlite3* db, sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    if (code != SQLITE_ROW) ThrowFor(db, code == SQLITE_DONE ? SQLITE_ERROR : code);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Rows of the wrong type break a constraint but not the file: they are skipped one by one when the
// values are read, and the rest of the store is used as it is.
bool IsConstraintFinding(const std::string& finding) {
    return finding.rfind("CHECK constraint failed", 0) == 0 || finding.rfind("NULL value in", 0) == 0;
}

void CheckIntegrity(sqlite3* db) {
    Statement check = Prepare(db, "PRAGMA quick_check");
    int code = SQLITE_OK;
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
        std::string finding = ColumnText(check.get(), 0);
        if (finding == "ok" || IsConstraintFinding(finding)) continue;
        throw OpenError("damaged: " + finding, OpenFault::Damaged);
    }
    if (code != SQLITE_DONE) ThrowFor(db, code);
}

// Returns true when the file holds nothing yet, throws when it holds something other than the store.
bool CheckSchema(sqlite3* db) {
    Statement count = Prepare(db, "SELECT count(*) FROM sqlite_schema");
    StepToRow(db, count.get());
    if (sqlite3_column_int64(count.get(), 0) == 0) return true;

    Statement version = Prepare(db, "PRAGMA user_version");
    StepToRow(db, version.get());
    int found = sqlite3_column_int(version.get(), 0);
    if (found > kSchemaVersion) {
        // A newer version of the game wrote it: it is the player's save, only not ours to change.
        throw OpenError("saved by a newer version of the game (schema " + std::to_string(found) + ")",
                        OpenFault::Environment);
    }
    if (found != kSchemaVersion) {
        throw OpenError(
            "schema version " + std::to_string(found) + ", expected " + std::to_string(kSchemaVersion),
            OpenFault::NotTheStore);
    }

    Statement columns = Prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    std::vector<std::pair<std::string, int>> shape;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        shape.emplace_back(ColumnText(columns.get(), 0), sqlite3_column_int(columns.get(), 1));
    }
    if (code != SQLITE_DONE) ThrowFor(db, code);
    const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"value", 0}};
    if (shape != expected) throw OpenError("no prefs table of the expected shape", OpenFault::NotTheStore);
    return false;
}

// Reads one row into values; a row of the wrong type is skipped with a warning naming its key.
void ReadRow(sqlite3_stmt* select, const std::filesystem::path& file, PrefsValues& values) {
    std::string key = ColumnText(select, 0);
    switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(select, 1);
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                values.Set(key, static_cast<int>(value));
                return;
            }
            break;
        }
        case SQLITE_TEXT:
            values.Set(key, ColumnText(select, 1));
            return;
        default:
            break;
    }
    LogSink::Instance().Warning("Prefs store " + file.string() + ": skipped the value of \"" + key +
                                "\", which is neither text nor a 32-bit integer");
}

void LoadValues(sqlite3* db, const std::filesystem::path& file, PrefsValues& values) {
    Statement select = Prepare(db, "SELECT key, value FROM prefs");
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) ReadRow(select.get(), file, values);
    if (code != SQLITE_DONE) ThrowFor(db, code);
}

// Reads what still reads of a damaged store: the rows in key order up to the first damaged page,
// then in reverse order from the end back to the last one read. Returns the number of rows read.
int SalvageValues(const std::filesystem::path& file, PrefsValues& values) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close);
    if (opened != SQLITE_OK) return 0;
    int read = 0;
    int skipped = 0;
    // A damaged page can turn a key into stray bytes; such a row is no key the game wrote.
    auto readRow = [&](sqlite3_stmt* select) {
        if (IsValidUtf8(ColumnText(select, 0))) {
            ReadRow(select, file, values);
        } else {
            ++skipped;
        }
    };
    auto scan = [&](const char* sql, auto&& keep) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr) != SQLITE_OK) return;
        Statement select(statement);
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            if (!keep(ColumnText(select.get(), 0))) return;
            readRow(select.get());
        }
    };
    std::optional<std::string> lastForward;
    scan("SELECT key, value FROM prefs ORDER BY key", [&](const std::string& key) {
        lastForward = key;
        ++read;
        return true;
    });
    scan("SELECT key, value FROM prefs ORDER BY key DESC", [&](const std::string& key) {
        if (lastForward && key <= *lastForward) return false;
        ++read;
        return true;
    });
    if (skipped > 0) {
        LogSink::Instance().Warning("Prefs store " + file.string() + ": left out " + std::to_string(skipped) +
                                    " damaged rows whose keys are not text");
    }
    return read - skipped;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

bool IsEmptyFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 &&
           !error;
}

bool HasContents(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

// What the player is told when the save had to be set aside (keys of the string tables).
constexpr std::string_view kSetAsideNotice = "save.set_aside";
constexpr std::string_view kSalvagedNotice = "save.salvaged";

// Renames the file and its companions (SQLite finds them by name, so the moved file still opens
// with its journal). Returns the new name, or an empty path with the reason in problem.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& problem) {
    const std::string stamp = ".corrupt-" + Timestamp();
    std::filesystem::path target = WithSuffix(file, stamp);
    for (int n = 2; Exists(target); ++n) target = WithSuffix(file, stamp + "-" + std::to_string(n));

    std::error_code error;
    std::filesystem::rename(file, target, error);
    if (error) {
        problem = error.message();
        return {};
    }
    for (std::string_view companion : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = WithSuffix(file, companion);
        if (!Exists(from)) continue;
        std::filesystem::rename(from, WithSuffix(target, companion), error);
        if (error) {
            problem =
                "moved the file to " + target.string() + " but not " + from.string() + ": " + error.message();
            return {};
        }
    }
    return target;
}

// WAL pages after which the journal is copied back into the file on the checkpoint thread.
constexpr int kCheckpointPages = 64;
// The journal's limit, past which the Save that notices copies it back and truncates it. Small, so
// that the journal never fills a nearly full disk by itself.
constexpr int kJournalLimitPages = 4 * kCheckpointPages;
// Past this many WAL pages an end-of-frame commit waits (its changes pending) while the checkpoint
// thread copies the journal back, so that the commit after it starts the journal over instead of
// a frame cutting it back, which syncs the disk.
constexpr int kTidyPages = kJournalLimitPages - kCheckpointPages;
// End-of-frame commits in a row that may wait so; the next one commits whatever the thread did.
constexpr int kMostWaitingCommits = 8;
constexpr int kPageBytes = 4096;  // SQLite's default page size, which the store keeps

// Copies the WAL back into the file on a thread of its own connection. A checkpoint syncs the disk,
// which takes milliseconds to tens of milliseconds, and would stall the frame whose Save triggers it.
// While it runs, Saves go on appending to the WAL.
class Checkpointer {
public:
    // Returns null when no second connection or thread can be had.
    static std::unique_ptr<Checkpointer> Start(const std::filesystem::path& file) {
        if (sqlite3_threadsafe() == 0) return nullptr;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        std::unique_ptr<Checkpointer> checkpointer(new Checkpointer(db));
        // A connection learns that the file is in WAL mode when it first reads it; until then its
        // checkpoints do nothing.
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return nullptr;
        }
        try {
            checkpointer->_thread = std::thread([raw = checkpointer.get()] { raw->Run(); });
        } catch (const std::system_error&) {
            return nullptr;
        }
        return checkpointer;
    }

    ~Checkpointer() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        if (_thread.joinable()) _thread.join();
        sqlite3_close(_db);
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void Request() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _requested = true;
            ++_asked;
        }
        _wake.notify_one();
    }

    // Whether a pass that began after the last Request has finished and copied the whole journal
    // back: the next commit then starts the journal over from its beginning, at no cost to it.
    bool CaughtUp() {
        std::lock_guard<std::mutex> lock(_mutex);
        return !_requested && !_running && _served == _asked && _complete;
    }
    // Whether a pass is asked for or running.
    bool Busy() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _requested || _running;
    }

private:
    explicit Checkpointer(sqlite3* db) : _db(db) {}

    void Run() {
        std::unique_lock<std::mutex> lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _requested || _stopping; });
            if (_stopping) return;
            _requested = false;  // requests made during the pass are served by the next one
            _running = true;
            const std::uint64_t serving = _asked;
            lock.unlock();
            // A failed pass is retried on a later request; the log is the main thread's alone.
            int journal = -1;
            int copied = -1;
            const int code =
                sqlite3_wal_checkpoint_v2(_db, "main", SQLITE_CHECKPOINT_PASSIVE, &journal, &copied);
            lock.lock();
            _running = false;
            _served = serving;
            _complete = code == SQLITE_OK && journal >= 0 && copied == journal;
        }
    }

    sqlite3* _db;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _requested = false;
    bool _running = false;
    bool _complete = false;     // the last pass copied every frame the journal then held
    std::uint64_t _asked = 0;   // requests so far
    std::uint64_t _served = 0;  // the requests the last finished pass began after
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace

struct SqlitePrefsStore::Connection {
    sqlite3* db = nullptr;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement erase;
    Statement clear;
    std::unique_ptr<Checkpointer> checkpointer;
    int journalPages = 0;  // in the WAL after the last commit

    explicit Connection(sqlite3* handle) : db(handle) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        checkpointer.reset();
        begin.reset();
        commit.reset();
        rollback.reset();
        upsert.reset();
        erase.reset();
        clear.reset();
        sqlite3_close(db);  // the last connection copies the WAL back and removes it
    }

    // Called by SQLite on the main thread after each commit, with the pages now in the WAL.
    static int OnCommit(void* context, sqlite3* db, const char* schema, int pages) {
        auto* connection = static_cast<Connection*>(context);
        connection->journalPages = pages;
        if (pages < kCheckpointPages) return SQLITE_OK;
        if (connection->checkpointer != nullptr) {
            connection->checkpointer->Request();
        } else if (pages < kJournalLimitPages) {
            sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        return SQLITE_OK;
    }
};

namespace {

// SQLite gives the WAL and shared-memory files the mode of the database file when it makes them: made
// while the file was read-only, they stay read-only after it is writable again, and every connection
// then opens them for reading only. They are the store's own, so they follow the file's mode again.
void MatchCompanionModes(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::perms mode = std::filesystem::status(file, error).permissions();
    if (error || (mode & std::filesystem::perms::owner_write) == std::filesystem::perms::none) return;
    for (std::string_view companion : {"-wal", "-shm"}) {
        const std::filesystem::path path = WithSuffix(file, companion);
        const std::filesystem::perms own = std::filesystem::status(path, error).permissions();
        if (error || (own & std::filesystem::perms::owner_write) != std::filesystem::perms::none) continue;
        std::filesystem::permissions(path, mode, error);  // not ours to change: SQLite reports it
    }
}

}  // namespace

// Opening reads and checks the file before changing anything in it, so a file that turns out to be
// bad is moved aside as it was found.
std::unique_ptr<SqlitePrefsStore::Connection> SqlitePrefsStore::OpenConnection(
    const std::filesystem::path& file, std::chrono::milliseconds busyTimeout, PrefsValues& values,
    bool& read) {
    read = false;
    MatchCompanionModes(file);
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(
        file.c_str(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    auto connection = std::make_unique<Connection>(raw);  // a failed open must be closed too
    if (code != SQLITE_OK) ThrowFor(raw, code);
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
    // SQLite deletes a -wal file when the connection that found it closes; until the file has passed
    // the checks that journal may belong to a bad file and must be moved aside with it.
    int keepJournal = 1;
    sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &keepJournal);

    CheckIntegrity(raw);
    bool empty = CheckSchema(raw);
    if (!empty) LoadValues(raw, file, values);
    read = true;
    keepJournal = 0;
    sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &keepJournal);

    // From here on the file has been read as a good store; what fails now is not its fault.
    try {
        Statement journal = Prepare(raw, "PRAGMA journal_mode = WAL");
        StepToRow(raw, journal.get());
        std::string mode = ColumnText(journal.get(), 0);
        if (mode != "wal") {
            LogSink::Instance().Warning("Prefs store " + file.string() + ": journal mode " + mode +
                                        " instead of WAL; saves will be slower");
        }
        journal.reset();
        if (int result = sqlite3_exec(raw, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
            result != SQLITE_OK) {
            ThrowFor(raw, result);
        }
        // A WAL that starts over is cut back to the limit instead of keeping its largest size.
        const std::string sizeLimit =
            "PRAGMA journal_size_limit = " + std::to_string(kJournalLimitPages * kPageBytes);
        sqlite3_exec(raw, sizeLimit.c_str(), nullptr, nullptr, nullptr);
        // SQLite opens a file it may not write (its mode, a read-only medium) for reading without an
        // error; such a connection could never save, so it counts as a write fault and is tried again.
        if (sqlite3_db_readonly(raw, "main") == 1) {
            throw OpenError("the save file is read-only", OpenFault::Environment);
        }
        if (empty) {
            const std::string create =
                "BEGIN IMMEDIATE;"
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID;"
                "PRAGMA user_version = " +
                std::to_string(kSchemaVersion) + ";COMMIT;";
            if (int result = sqlite3_exec(raw, create.c_str(), nullptr, nullptr, nullptr);
                result != SQLITE_OK) {
                ThrowFor(raw, result);
            }
        }
        connection->begin = Prepare(raw, "BEGIN IMMEDIATE", SQLITE_PREPARE_PERSISTENT);
        connection->commit = Prepare(raw, "COMMIT", SQLITE_PREPARE_PERSISTENT);
        connection->rollback = Prepare(raw, "ROLLBACK", SQLITE_PREPARE_PERSISTENT);
        connection->upsert = Prepare(raw,
                                     "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
                                     " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                     SQLITE_PREPARE_PERSISTENT);
        connection->erase = Prepare(raw, "DELETE FROM prefs WHERE key = ?1", SQLITE_PREPARE_PERSISTENT);
        connection->clear = Prepare(raw, "DELETE FROM prefs", SQLITE_PREPARE_PERSISTENT);
        if (mode == "wal") {
            // The hook replaces SQLite's own checkpoints, which would run inside the Save.
            connection->checkpointer = Checkpointer::Start(file);
            sqlite3_wal_hook(raw, &Connection::OnCommit, connection.get());
        }
    } catch (const OpenError& error) {
        throw OpenError(error.what(), OpenFault::Environment);
    }
    return connection;
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : _file(std::move(file)), _busyTimeout(busyTimeout) {
    std::error_code error;
    // An absolute name keeps SQLite from reading a name that starts with "file:" as a URI.
    if (std::filesystem::path absolute = std::filesystem::absolute(_file, error); !error) _file = absolute;
    Open();
}

bool SqlitePrefsStore::CreateDirectory(std::string& problem) const {
    if (!_file.has_parent_path()) return true;
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    if (!error) return true;
    problem = "could not create its folder: " + error.message();
    // A link to a folder that is not there (storage not mounted) says more than "file exists".
    const std::filesystem::path parent = _file.parent_path();
    if (std::filesystem::is_symlink(parent, error) && !std::filesystem::exists(parent, error)) {
        problem = "its folder is a link to " + std::filesystem::read_symlink(parent, error).string() +
                  ", which is not there (storage not mounted?)";
    }
    return false;
}

void SqlitePrefsStore::Open() {
    LogSink& log = LogSink::Instance();
    std::string problem;
    if (!CreateDirectory(problem)) {
        KeepUnsaved(problem, /*read=*/false);
        return;
    }
    bool read = false;
    try {
        // SQLite takes an empty file for a new database; but a save of this game is never empty,
        // so one that is has lost its contents and is treated as damaged.
        if (IsEmptyFile(_file) && !HasContents(WithSuffix(_file, "-wal"))) {
            throw OpenError("the file is empty", OpenFault::Damaged);
        }
        _connection = OpenConnection(_file, _busyTimeout, _values, read);
        return;
    } catch (const OpenError& failure) {
        if (failure.Fault() == OpenFault::Environment || !Exists(_file)) {
            if (!read) _values.Clear();
            // A file that opens for reading only (a read-only medium) still gives the game its save.
            if (!read && Exists(_file)) read = ReadOnly(_values);
            KeepUnsaved(failure.what(), read);
            return;
        }
        _values.Clear();
        const std::string unreadable =
            "Prefs store " + _file.string() + " could not be read (" + failure.what() + ")";
        PrefsValues salvaged;
        const int rows = failure.Fault() == OpenFault::Damaged ? SalvageValues(_file, salvaged) : 0;
        std::filesystem::path movedTo = MoveAside(_file, problem);
        if (movedTo.empty()) {
            // Nothing was moved: the file stays, and the game plays on from what could be read.
            _values = std::move(salvaged);
            log.Error(unreadable + " and could not be moved aside (" + problem +
                      "); it is kept where it is and the game plays on without saving");
            _retryStopped = true;
            SetProblem("save.damaged_not_set_aside",
                       "The saved game is damaged and could not be set aside. You can play, but nothing "
                       "is saved.");
            return;
        }
        try {
            PrefsValues fresh;
            _connection = OpenConnection(_file, _busyTimeout, fresh, read);
        } catch (const OpenError& again) {
            _values = std::move(salvaged);
            _readFromFile = false;
            _retryAt = std::chrono::steady_clock::now() + _retryInterval;
            log.Error(unreadable + "; moved it to " + movedTo.string() + " but could not make a new store (" +
                      again.what() + "); changes will not be saved");
            SetProblem("save.cannot_save", "The game cannot save (" + std::string(again.what()) + ").",
                       again.what());
            return;
        }
        AddPlayerNotice({std::string(rows == 0 ? kSetAsideNotice : kSalvagedNotice), {}});
        if (rows == 0) {
            log.Error(unreadable + "; moved it to " + movedTo.string() + " and started with an empty store");
            return;
        }
        _values = std::move(salvaged);
        for (const auto& [key, value] : _values.All()) MarkDirty(key);
        const bool saved = Save();
        log.Error(unreadable + "; moved it to " + movedTo.string() + " and salvaged " +
                  std::to_string(_values.All().size()) + " keys into a new store" +
                  (saved ? "" : ", not yet saved"));
    }
}

bool SqlitePrefsStore::ReadOnly(PrefsValues& values) const {
    for (const bool immutable : {false, true}) {
        // On a read-only medium a WAL file cannot get its shared-memory file; read it as immutable.
        const std::string name = immutable ? "file:" + _file.string() + "?immutable=1" : _file.string();
        sqlite3* raw = nullptr;
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0);
        const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close);
        if (opened != SQLITE_OK) continue;
        try {
            CheckIntegrity(raw);
            PrefsValues read;
            if (!CheckSchema(raw)) LoadValues(raw, _file, read);
            values = std::move(read);
            return true;
        } catch (const OpenError&) {
        }
    }
    return false;
}

void SqlitePrefsStore::KeepUnsaved(const std::string& problem, bool read) {
    _readFromFile = read;
    _retryAt = std::chrono::steady_clock::now() + _retryInterval;
    LogSink::Instance().Error("Prefs store " + _file.string() + " could not be opened (" + problem +
                              "); it is left as it is, and the game plays on without saving " +
                              (read ? "from the saved game" : "as a new game") + " and tries again later");
    if (read) {
        SetProblem("save.cannot_save_now",
                   "The game cannot save right now (" + problem + "). You can play on; it keeps trying.",
                   problem);
    } else {
        SetProblem("save.cannot_reach",
                   "The saved game cannot be reached (" + problem +
                       "). You can play, but nothing is saved; your save is left as it is.",
                   problem);
    }
}

void SqlitePrefsStore::SetProblem(std::string key, std::string english, const std::string& detail) {
    _problem = std::move(english);
    _problemNotice = {std::move(key),
                      detail.empty() ? std::vector<std::string>{} : std::vector<std::string>{detail}};
}

bool SqlitePrefsStore::Reopen() {
    if (_retryStopped || std::chrono::steady_clock::now() < _retryAt) return false;
    _retryAt = std::chrono::steady_clock::now() + _retryInterval;
    std::string problem;
    if (!CreateDirectory(problem)) return false;
    PrefsValues onFile;
    bool read = false;
    std::unique_ptr<Connection> connection;
    try {
        connection = OpenConnection(_file, _busyTimeout, onFile, read);
    } catch (const OpenError&) {
        return false;  // still not usable; a damaged file is dealt with at the next start
    }
    LogSink& log = LogSink::Instance();
    if (!_readFromFile && !onFile.All().empty()) {
        // The save is back, but this run did not start from it: writing now would put a new game
        // over it. It stays as it is until the next start reads it.
        _retryStopped = true;
        log.Warning("Prefs store " + _file.string() +
                    " can be opened again; the game keeps playing without saving so as not to write "
                    "over it, and the next start continues from it");
        SetProblem("save.reachable_again",
                   "Your saved game can be reached again. Restart the game to continue it; this game "
                   "is not saved.");
        return false;
    }
    if (!_readFromFile) {
        // No save was there: this run's game becomes the save.
        _clearPending = true;
        for (const auto& [key, value] : _values.All()) MarkDirty(key);
    }
    _connection = std::move(connection);
    _readFromFile = true;
    log.Info("Prefs store " + _file.string() + " opened again; saving resumes");
    return true;
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) {
    if (_values.Set(key, value)) MarkDirty(key);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    if (_values.Set(key, std::string(value))) MarkDirty(key);
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    if (_values.Erase(key)) MarkDirty(key);
}

void SqlitePrefsStore::DeleteAll() {
    _values.Clear();
    _dirty.clear();
    // Always empty the table: it may hold rows that were ignored when the store opened.
    _clearPending = true;
}

void SqlitePrefsStore::MarkDirty(std::string_view key) {
    if (_dirty.find(key) == _dirty.end()) _dirty.emplace(key);
}

bool SqlitePrefsStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (_connection == nullptr && !Reopen()) return ReportSaveFailure("no store file is open");
    std::string problem;
    int code = SQLITE_OK;
    bool saved = Commit(problem, code);
    if (!saved) {
        // Copying the journal back and cutting it frees the space it holds; on a full disk that is
        // often all the commit needed.
        // (Not while another connection holds the file: the checkpoint would only wait for it too.)
        const int cause = code & 0xff;
        const bool freed = cause != SQLITE_BUSY && cause != SQLITE_LOCKED && TruncateJournal();
        if (freed && cause == SQLITE_FULL) {
            problem.clear();
            saved = Commit(problem, code);
        }
    }
    // Past its limit the journal is copied back and cut here: the background pass can only let the
    // WAL start over when it finishes between two Saves, which a game that saves without pause
    // never gives it. That copy is short, as the background passes have already synced most of it.
    if (saved && _connection->journalPages >= kJournalLimitPages && TruncateJournal()) {
        _connection->journalPages = 0;
    }
    if (!saved) {
        if (NeedsNewConnection(code)) {
            DropConnection(problem);
        } else if (_problem.empty()) {
            SetProblem("save.could_not_save", "The game could not save (" + problem + "). It keeps trying.",
                       problem);
        }
        return ReportSaveFailure(problem);
    }
    _dirty.clear();
    _clearPending = false;
    _problem.clear();
    if (_failedSaves > 0) {
        LogSink::Instance().Info("Prefs store " + _file.string() + ": saved again after " +
                                 std::to_string(_failedSaves) + " failed saves");
        _failedSaves = 0;
    }
    return true;
}

bool SqlitePrefsStore::SaveAtFrameEnd() {
    if (WaitsForJournalPass()) {
        ++_waitingCommits;
        return true;
    }
    _waitingCommits = 0;
    return Save();
}

bool SqlitePrefsStore::WaitsForJournalPass() {
    if (!HasUnsavedChanges() || _connection == nullptr || _connection->checkpointer == nullptr) return false;
    if (_connection->journalPages < kTidyPages || _waitingCommits >= kMostWaitingCommits) return false;
    Checkpointer& checkpointer = *_connection->checkpointer;
    if (checkpointer.CaughtUp()) return false;  // this commit starts the journal over
    // A pass that could not copy everything (the file was busy) gets another go.
    if (!checkpointer.Busy()) checkpointer.Request();
    return true;
}

bool SqlitePrefsStore::SaveLastTime() {
    // The last chance of this run: no waiting for the retry timer.
    _retryAt = {};
    return Save();
}

bool SqlitePrefsStore::NeedsNewConnection(int code) const {
    if (_connection == nullptr) return false;
    if (sqlite3_db_readonly(_connection->db, "main") == 1) return true;
    switch (code & 0xff) {
        case SQLITE_READONLY:  // the file or its medium became read-only: a new connection may write
        case SQLITE_IOERR:     // the medium went away and came back: the old handles point at nothing
        case SQLITE_CANTOPEN:
            return true;
        default:
            return false;  // busy, full: the connection is fine, the next Save tries again
    }
}

void SqlitePrefsStore::DropConnection(const std::string& problem) {
    _connection.reset();
    _readFromFile = true;  // what is in memory is the file's save and this run's changes to it
    _retryAt = std::chrono::steady_clock::now() + _retryInterval;
    SetProblem("save.cannot_save_now",
               "The game cannot save right now (" + problem + "). You can play on; it keeps trying.",
               problem);
}

bool SqlitePrefsStore::TruncateJournal() {
    if (_connection == nullptr) return false;
    // The checkpoint thread may be copying the journal right now; its pass is short, so wait for it.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int code =
            sqlite3_wal_checkpoint_v2(_connection->db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (code != SQLITE_BUSY) return code == SQLITE_OK;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool SqlitePrefsStore::Commit(std::string& problem, int& failure) {
    sqlite3* db = _connection->db;
    auto run = [&](sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        if (code != SQLITE_DONE && problem.empty()) {
            problem = sqlite3_errmsg(db);
            failure = sqlite3_extended_errcode(db);
        }
        sqlite3_reset(statement);
        return code == SQLITE_DONE;
    };
    auto bind = [&](int result) {
        if (result != SQLITE_OK && problem.empty()) {
            problem = sqlite3_errmsg(db);
            failure = result;
        }
        return result == SQLITE_OK;
    };

    if (!run(_connection->begin.get())) return false;
    bool ok = !_clearPending || run(_connection->clear.get());
    for (const std::string& key : _dirty) {
        if (!ok) break;
        auto found = _values.All().find(key);
        sqlite3_stmt* statement =
            found == _values.All().end() ? _connection->erase.get() : _connection->upsert.get();
        // The key and value outlive the step: they belong to this store and nothing changes them meanwhile.
        ok = bind(sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
        if (ok && found != _values.All().end()) {
            if (const int* number = std::get_if<int>(&found->second)) {
                ok = bind(sqlite3_bind_int(statement, 2, *number));
            } else {
                const std::string& text = std::get<std::string>(found->second);
                ok = bind(
                    sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
            }
        }
        ok = ok && run(statement);
        sqlite3_clear_bindings(statement);
    }
    ok = ok && run(_connection->commit.get());
    if (!ok && sqlite3_get_autocommit(db) == 0) run(_connection->rollback.get());
    return ok;
}

bool SqlitePrefsStore::ReportSaveFailure(std::string_view problem) {
    // Every write is followed by a Save, so a lasting fault is reported once, not on every write.
    if (_failedSaves++ == 0) {
        const size_t changes = _dirty.size() + (_clearPending ? 1 : 0);
        LogSink::Instance().Error("Prefs store " + _file.string() + ": could not save " +
                                  std::to_string(changes) + (changes == 1 ? " change (" : " changes (") +
                                  std::string(problem) +
                                  "); they stay pending and the next save tries again");
    }
    return false;
}

std::unique_ptr<PrefsStore> OpenPrefsStore(const std::filesystem::path& dataDirectory) {
    return std::make_unique<SqlitePrefsStore>(dataDirectory / std::filesystem::path(kPrefsFileName));
}

}  // namespace engine
