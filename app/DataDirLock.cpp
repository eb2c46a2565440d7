/*
 * Takes an exclusive lock on a file in the data folder when constructed and gives it up when
 * destroyed.
 */
#include "DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "DataDir.h"

namespace cashcrop {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
    // Must come first, because open() creates the file but not its parent folders.
    CreateDataDir(dir);
    const std::filesystem::path file = dir / "cashcrop.lock";
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and with
    // it the lock.
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw DataDirError(fmt::format("cannot write to the data folder {}: {}", dir.string(),
                                       std::generic_category().message(errno)));
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close(), which may change errno. The descriptor is closed by hand because a
        // throwing constructor runs no destructor.
        const int error = errno;
        close(fd_);
        if (error == EWOULDBLOCK) {
            throw DataDirError(fmt::format(
                "the data folder {} is in use by another running game; close that one or "
                "give another --data-dir",
                dir.string()));
        }
        throw DataDirError(fmt::format("cannot lock the data folder {}: {}", dir.string(),
                                       std::generic_category().message(error)));
    }
}

DataDirLock::~DataDirLock() {
    close(fd_);  // drops the lock
}

}  // namespace cashcrop
