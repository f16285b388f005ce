#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/OpenPrefsStore.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"

namespace engine {

// The name of the store's file inside the data directory.
inline constexpr std::string_view kPrefsFileName = "prefs.sqlite";

// The store on the device: one SQLite file. Every key is read into memory when the store opens and
// reads never touch the file; writes change memory and mark their key, and Save commits only the
// marked keys in one transaction. The file is in WAL mode with synchronous NORMAL, so a commit
// survives a crash of the game (a power cut may lose the last commits, never the file). Commits do
// not sync the disk; the checkpoints that copy the WAL back into the file do, and run on a thread
// of the store's own with a second connection, so no Save waits for the disk.
//
// A file that cannot be read as this store (not a database, damaged, another schema, unreadable) is
// renamed to "<file>.corrupt-YYYYMMDD-HHMMSS" with its -wal/-shm/-journal companions, reported in one
// error line, and the store starts empty in a new file. When no file can be used at all, the store
// still works in memory and every Save fails (reported once per run of failures).
class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{1000};

    // Opens or creates the file, creating its directory if needed. Never throws for a bad file.
    explicit SqlitePrefsStore(std::filesystem::path file,
                              std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    // Closes the file; changes not saved are dropped, as after a crash.
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(std::string_view key) const override { return _values.Has(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::vector<std::pair<std::string, Value>> Entries() const override { return _values.Entries(); }

    const std::filesystem::path& File() const { return _file; }
    // False when no file could be opened: the store then lives in memory and Save fails.
    bool IsPersistent() const { return _connection != nullptr; }
    // Whether changes are waiting for a successful Save.
    bool HasUnsavedChanges() const { return _clearPending || !_dirty.empty(); }

private:
    struct Connection;

    static std::unique_ptr<Connection> OpenConnection(const std::filesystem::path& file,
                                                      std::chrono::milliseconds busyTimeout,
                                                      PrefsValues& values);
    void MarkDirty(std::string_view key);
    bool Commit(std::string& problem);
    bool ReportSaveFailure(std::string_view problem);

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
    PrefsValues _values;
    std::set<std::string, std::less<>> _dirty;  // keys written or deleted since the last commit
    bool _clearPending = false;                 // DeleteAll since the last commit: empty the table first
    int _failedSaves = 0;                       // failed Saves since the last successful one
};

}  // namespace engine
