#pragma once

#include <algorithm>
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
// of the store's own with a second connection, so no Save waits for the disk. The WAL is kept under
// a limit: near it, end-of-frame commits wait a frame or two for that thread, after which the
// next commit starts the WAL over; a Save that finds it past the limit cuts it back itself.
//
// Only a file that is not this store (damaged, not a database, another program's table) is renamed
// to "<file>.corrupt-YYYYMMDD-HHMMSS" with its -wal/-shm/-journal companions and reported in one
// error line; a damaged file's rows that still read are salvaged into the new store. A row of the
// wrong type is skipped with a warning naming its key. A file that cannot be opened for any other
// reason (permissions, I/O errors, a full disk, a folder that is a dangling link, a read-only
// medium, a newer game's save) is left where it is: the store works in memory (from the file's
// values when it can still read them), Saves fail, and a Save tries the file again every
// kRetryInterval. A run that could not read an existing save never writes over it.
class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{1000};
    // How often a store that could not be opened tries its file again, at a Save.
    static constexpr std::chrono::milliseconds kRetryInterval{5000};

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
    // As Save, except while the journal is near its limit and the checkpoint thread is copying it
    // back: the changes then stay pending for a later frame (at most a few frames in a row), so
    // that no frame pays for cutting the journal back.
    bool SaveAtFrameEnd() override;
    bool SaveLastTime() override;
    std::vector<std::pair<std::string, Value>> Entries() const override { return _values.Entries(); }
    std::string StorageProblem() const override { return _problem; }
    LocalText StorageProblemNotice() const override {
        return _problem.empty() ? LocalText{} : _problemNotice;
    }
    std::string Location() const override { return _file.string(); }

    const std::filesystem::path& File() const { return _file; }
    // False when no file could be opened: the store then lives in memory and Save fails.
    bool IsPersistent() const { return _connection != nullptr; }
    void SetRetryInterval(std::chrono::milliseconds interval) {
        _retryInterval = interval;
        _retryAt = std::min(_retryAt, std::chrono::steady_clock::now() + interval);
    }
    // Whether changes are waiting for a successful Save.
    bool HasUnsavedChanges() const override { return _clearPending || !_dirty.empty(); }

private:
    struct Connection;

    // `read` tells whether the file's values were read before a failure.
    static std::unique_ptr<Connection> OpenConnection(const std::filesystem::path& file,
                                                      std::chrono::milliseconds busyTimeout,
                                                      PrefsValues& values, bool& read);
    void Open();
    bool CreateDirectory(std::string& problem) const;
    bool ReadOnly(PrefsValues& values) const;
    void KeepUnsaved(const std::string& problem, bool read);
    // Says why saving is not possible: `english` for the log, the key's text for the player (the
    // `detail`, the system's reason, is its argument when given).
    void SetProblem(std::string key, std::string english, const std::string& detail = {});
    // Tries the file again (at most once per kRetryInterval); true when saving can resume.
    bool Reopen();
    void MarkDirty(std::string_view key);
    // `failure` gets SQLite's code of the first step that failed.
    bool Commit(std::string& problem, int& failure);
    // Whether a failed commit's connection can never save (opened or turned read-only, its medium
    // gone), so that it is closed and the file opened again on the retry timer.
    bool NeedsNewConnection(int code) const;
    void DropConnection(const std::string& problem);
    // Copies the journal back into the file and truncates it; true when that succeeded.
    bool TruncateJournal();
    bool ReportSaveFailure(std::string_view problem);
    // Whether this end-of-frame commit waits for the checkpoint thread (see SaveAtFrameEnd).
    bool WaitsForJournalPass();

    std::filesystem::path _file;
    std::chrono::milliseconds _busyTimeout;
    std::unique_ptr<Connection> _connection;
    bool _readFromFile = true;  // without a connection: the values came from the file (else a new game)
    std::chrono::steady_clock::time_point _retryAt{};
    std::chrono::milliseconds _retryInterval = kRetryInterval;
    bool _retryStopped = false;  // the file is not to be written by this run at all
    std::string _problem;        // for the log, while saving is not possible
    LocalText _problemNotice;    // the same for the player
    PrefsValues _values;
    std::set<std::string, std::less<>> _dirty;  // keys written or deleted since the last commit
    bool _clearPending = false;                 // DeleteAll since the last commit: empty the table first
    int _failedSaves = 0;                       // failed Saves since the last successful one
    int _waitingCommits = 0;                    // end-of-frame commits in a row left for the checkpoint
};

}  // namespace engine
