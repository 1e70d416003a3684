/*
 * Takes an exclusive flock on a file in the data folder without waiting for it, and keeps the
 * descriptor in a move-only object. Acquire reports what happened as an outcome with a message,
 * and only Held comes with an open descriptor.
 */
#include "engine/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace engine {

DataDirLock DataDirLock::Acquire(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    // O_CLOEXEC keeps an exec'd program from inheriting the descriptor and with it the lock.
    // O_NOFOLLOW makes the open fail when the name is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return DataDirLock(-1, Outcome::Unavailable,
                           fmt::format("cannot open the lock file {}: {}", path.string(),
                                       std::error_code(errno, std::generic_category()).message()));
    }
    int result = 0;
    // A signal may interrupt the call, which says nothing about who holds the lock, so EINTR tries
    // again.
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return DataDirLock(fd, Outcome::Held, {});
    // Saved first, because close may change errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return DataDirLock(
            -1, Outcome::InUse,
            fmt::format("the data folder {} is in use by another running game", folder.string()));
    return DataDirLock(-1, Outcome::Unavailable,
                       fmt::format("cannot lock {}: {}", path.string(),
                                   std::error_code(error, std::generic_category()).message()));
}

DataDirLock::DataDirLock(int fd, Outcome outcome, std::string error)
    : fd_(fd), outcome_(outcome), error_(std::move(error)) {}

// The source is left with -1, so its destructor cannot close the descriptor that now belongs here.
DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::Unavailable)),
      error_(std::move(other.error_)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        // Without this the old descriptor would leak and its folder would stay locked.
        Release();
        fd_ = std::exchange(other.fd_, -1);
        outcome_ = std::exchange(other.outcome_, Outcome::Unavailable);
        error_ = std::move(other.error_);
    }
    return *this;
}

DataDirLock::~DataDirLock() {
    Release();
}

void DataDirLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

}  // namespace engine
