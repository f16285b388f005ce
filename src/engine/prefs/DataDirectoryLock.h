#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a second game off a data directory while one plays on it: an exclusive flock on the directory
// itself and on "<directory>/hotel.lock" (which names the holder), held for the object's life (the system
// drops it when the process ends, however it ends, so a crash leaves no stale lock).
class DataDirectoryLock {
public:
    enum class Status {
        Acquired,       // this game owns the directory
        HeldByAnother,  // another game plays on it
        NotLockable,    // no lock file can be made (no folder, read-only): the store reports that itself
    };

    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    Status GetStatus() const { return _status; }
    // With HeldByAnother: the process id the holder wrote into the lock file ("" when unknown).
    const std::string& Holder() const { return _holder; }
    // With NotLockable: why.
    const std::string& Problem() const { return _problem; }

private:
    void Release();

    int _directoryFd = -1;
    int _fd = -1;
    Status _status = Status::NotLockable;
    std::string _holder;
    std::string _problem;
};

}  // namespace engine
