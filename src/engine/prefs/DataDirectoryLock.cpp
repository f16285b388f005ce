#include "engine/prefs/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::string ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t length = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder;
    if (length > 0) holder.assign(text, static_cast<size_t>(length));
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder;
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const std::filesystem::path file = directory / "hotel.lock";
    // The lock is held on the folder itself, which cannot be deleted while it holds the save, so
    // removing the lock file does not let a second game in. The file keeps the holder's process id
    // (and its own lock, which a game of an older version takes).
    _directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_directoryFd < 0 || _fd < 0) {
        _problem = (_directoryFd < 0 ? directory.string() : file.string()) + ": " + std::strerror(errno);
        Release();
        return;
    }
    for (const int fd : {_directoryFd, _fd}) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) continue;
        const int cause = errno;
        if (cause == EWOULDBLOCK) {
            _status = Status::HeldByAnother;
            _holder = ReadHolder(_fd);
        } else {
            _problem = file.string() + ": " + std::strerror(cause);
        }
        Release();
        return;
    }
    _status = Status::Acquired;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(_fd, pid.data(), pid.size(), 0);
    }
}

void DataDirectoryLock::Release() {
    // Closing drops the locks.
    if (_fd >= 0) ::close(_fd);
    if (_directoryFd >= 0) ::close(_directoryFd);
    _fd = -1;
    _directoryFd = -1;
}

DataDirectoryLock::~DataDirectoryLock() {
    Release();
}

}  // namespace engine
