#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <condition_variable>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <variant>

#include "engine/Log.h"

namespace engine {

namespace {

// Stored in the file's user_version; a file with another number belongs to another schema.
constexpr int kSchemaVersion = 1;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A failure while opening. A file at fault is one that cannot serve as the store and is moved aside;
// other failures (a lock held by another process, no memory, no room) leave the file alone.
class OpenError : public std::runtime_error {
public:
    OpenError(const std::string& what, bool fileAtFault)
        : std::runtime_error(what), _fileAtFault(fileAtFault) {}
    bool FileAtFault() const { return _fileAtFault; }

private:
    bool _fileAtFault;
};

bool IsFileFault(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

[[noreturn]] void ThrowFor(sqlite3* db, int code) {
    throw OpenError(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code), IsFileFault(code));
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

void CheckIntegrity(sqlite3* db) {
    Statement check = Prepare(db, "PRAGMA quick_check");
    StepToRow(db, check.get());
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") throw OpenError("damaged: " + verdict, true);
}

// Returns true when the file holds nothing yet, throws when it holds something other than the store.
bool CheckSchema(sqlite3* db) {
    Statement count = Prepare(db, "SELECT count(*) FROM sqlite_schema");
    StepToRow(db, count.get());
    if (sqlite3_column_int64(count.get(), 0) == 0) return true;

    Statement version = Prepare(db, "PRAGMA user_version");
    StepToRow(db, version.get());
    int found = sqlite3_column_int(version.get(), 0);
    if (found != kSchemaVersion) {
        throw OpenError(
            "schema version " + std::to_string(found) + ", expected " + std::to_string(kSchemaVersion), true);
    }

    Statement columns = Prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    std::vector<std::pair<std::string, int>> shape;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        shape.emplace_back(ColumnText(columns.get(), 0), sqlite3_column_int(columns.get(), 1));
    }
    if (code != SQLITE_DONE) ThrowFor(db, code);
    const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"value", 0}};
    if (shape != expected) throw OpenError("no prefs table of the expected shape", true);
    return false;
}

void LoadValues(sqlite3* db, const std::filesystem::path& file, PrefsValues& values) {
    Statement select = Prepare(db, "SELECT key, value FROM prefs");
    int skipped = 0;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 value = sqlite3_column_int64(select.get(), 1);
                if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                    ++skipped;
                } else {
                    values.Set(key, static_cast<int>(value));
                }
                break;
            }
            case SQLITE_TEXT:
                values.Set(key, ColumnText(select.get(), 1));
                break;
            default:
                ++skipped;
                break;
        }
    }
    if (code != SQLITE_DONE) ThrowFor(db, code);
    if (skipped > 0) {
        LogSink::Instance().Warning("Prefs store " + file.string() + ": ignored " + std::to_string(skipped) +
                                    " values that are neither text nor a 32-bit integer");
    }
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

// WAL pages after which the journal is copied back into the file (SQLite's own default).
constexpr int kCheckpointPages = 1000;
// Past this the Save that notices copies the WAL back itself. The background pass can only let the WAL
// start over when it finishes between two Saves; a game that saves without pause never gives it the
// chance. That copy is short, as the background passes have already synced most of the WAL.
constexpr int kForegroundCheckpointPages = 4 * kCheckpointPages;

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
        }
        _wake.notify_one();
    }

private:
    explicit Checkpointer(sqlite3* db) : _db(db) {}

    void Run() {
        std::unique_lock<std::mutex> lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _requested || _stopping; });
            if (_stopping) return;
            lock.unlock();
            // A failed pass is retried on a later request; the log is the main thread's alone.
            sqlite3_wal_checkpoint_v2(_db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
            _requested = false;  // requests made during the pass are served by it
        }
    }

    sqlite3* _db;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _requested = false;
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
        if (pages < kCheckpointPages) return SQLITE_OK;
        if (connection->checkpointer != nullptr && pages < kForegroundCheckpointPages) {
            connection->checkpointer->Request();
        } else {
            sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        return SQLITE_OK;
    }
};

// Opening reads and checks the file before changing anything in it, so a file that turns out to be
// bad is moved aside as it was found.
std::unique_ptr<SqlitePrefsStore::Connection> SqlitePrefsStore::OpenConnection(
    const std::filesystem::path& file, std::chrono::milliseconds busyTimeout, PrefsValues& values) {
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
        throw OpenError(error.what(), false);
    }
    return connection;
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : _file(std::move(file)) {
    LogSink& log = LogSink::Instance();
    std::error_code error;
    // An absolute name keeps SQLite from reading a name that starts with "file:" as a URI.
    if (std::filesystem::path absolute = std::filesystem::absolute(_file, error); !error) _file = absolute;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    if (error) {
        log.Error("Prefs store " + _file.string() + ": could not create its directory (" + error.message() +
                  "); changes will not be saved");
        return;
    }

    try {
        _connection = OpenConnection(_file, busyTimeout, _values);
        return;
    } catch (const OpenError& failure) {
        _values.Clear();
        if (!failure.FileAtFault() || !Exists(_file)) {
            log.Error("Prefs store " + _file.string() + " could not be opened (" + failure.what() +
                      "); changes will not be saved");
            return;
        }
        const std::string unreadable =
            "Prefs store " + _file.string() + " could not be read (" + failure.what() + ")";
        std::string problem;
        std::filesystem::path movedTo = MoveAside(_file, problem);
        if (movedTo.empty()) {
            log.Error(unreadable + " and could not be moved aside (" + problem +
                      "); started with an empty store whose changes will not be saved");
            return;
        }
        try {
            _connection = OpenConnection(_file, busyTimeout, _values);
            log.Error(unreadable + "; moved it to " + movedTo.string() + " and started with an empty store");
        } catch (const OpenError& again) {
            _values.Clear();
            log.Error(unreadable + "; moved it to " + movedTo.string() + " but could not make a new store (" +
                      again.what() + "); changes will not be saved");
        }
    }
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
    if (_connection == nullptr) return ReportSaveFailure("no store file is open");
    std::string problem;
    if (!Commit(problem)) return ReportSaveFailure(problem);
    _dirty.clear();
    _clearPending = false;
    if (_failedSaves > 0) {
        LogSink::Instance().Info("Prefs store " + _file.string() + ": saved again after " +
                                 std::to_string(_failedSaves) + " failed saves");
        _failedSaves = 0;
    }
    return true;
}

bool SqlitePrefsStore::Commit(std::string& problem) {
    sqlite3* db = _connection->db;
    auto run = [&](sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        if (code != SQLITE_DONE && problem.empty()) problem = sqlite3_errmsg(db);
        sqlite3_reset(statement);
        return code == SQLITE_DONE;
    };
    auto bind = [&](int result) {
        if (result != SQLITE_OK && problem.empty()) problem = sqlite3_errmsg(db);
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
