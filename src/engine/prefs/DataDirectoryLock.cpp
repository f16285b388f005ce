#include "engine/prefs/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const std::filesystem::path file = directory / "hotel.lock";
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        _problem = file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        if (cause == EWOULDBLOCK) {
            _status = Status::HeldByAnother;
            char text[32] = {};
            const ssize_t length = ::pread(_fd, text, sizeof text - 1, 0);
            if (length > 0) _holder.assign(text, static_cast<size_t>(length));
            while (!_holder.empty() && (_holder.back() == '\n' || _holder.back() == ' ')) _holder.pop_back();
        } else {
            _problem = file.string() + ": " + std::strerror(cause);
        }
        ::close(_fd);
        _fd = -1;
        return;
    }
    _status = Status::Acquired;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(_fd, pid.data(), pid.size(), 0);
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (_fd >= 0) ::close(_fd);  // closing drops the lock
}

}  // namespace engine
