/*
 * Takes an exclusive flock on a file inside the save folder and keeps its descriptor in fd_. The
 * open descriptor is the lock: closing it in release(), or the process ending, gives the folder
 * up.
 */
#include "engine/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

SaveFolderLock::~SaveFolderLock() {
    release();
}

SaveFolderLock::Result SaveFolderLock::acquire(const std::string& folder, std::string& why) {
    // A second open of the same file would conflict with our own lock even within one process, so
    // the old one goes first.
    release();
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // O_NONBLOCK: a FIFO planted under the lock's name must not hold the start up either.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close() may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            why = "another copy of the game is using the save folder " + folder;
            return Result::HeldByOther;
        }
        why = "cannot lock " + path + ": " + std::strerror(err);
        return Result::Unavailable;
    }
    fd_ = fd;
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Written only once the lock is held, so a copy that is turned away leaves the holder's id
    // intact.
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
    }
    return Result::Locked;
}

void SaveFolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
