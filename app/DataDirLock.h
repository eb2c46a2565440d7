#pragma once

#include <filesystem>

namespace cashcrop {

// Holds the data folder for a whole run, so that a second game on the same folder cannot
// mix its saves into the first's: an advisory lock on "cashcrop.lock" in the folder. The
// kernel drops the lock when the process ends, however it ends, so a killed game never
// leaves the folder held.
class DataDirLock {
public:
    // Makes the folder when missing and takes the lock; throws DataDirError when the folder
    // cannot be made or written, or another process holds it.
    explicit DataDirLock(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace cashcrop
