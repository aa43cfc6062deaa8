#pragma once
// A test program runs its tests as parallel processes, and they all share the data file beside the
// program: a test that shows the best list reads it, one that enters a name writes it. Each test
// waits for its turn with the file, and starts and ends without one.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/paths.h"

class DataFileTurn {
public:
    DataFileTurn() : fd_(open(lockFile().c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
        if (fd_ < 0 || flock(fd_, LOCK_EX) != 0) {
            if (fd_ >= 0) close(fd_);
            throw std::runtime_error("no turn with the data file " + lockFile());
        }
        std::filesystem::remove(platform::dataFile());
    }
    ~DataFileTurn() {
        std::filesystem::remove(platform::dataFile());
        flock(fd_, LOCK_UN);
        close(fd_);
    }
    DataFileTurn(const DataFileTurn&) = delete;
    DataFileTurn& operator=(const DataFileTurn&) = delete;

private:
    static std::string lockFile() { return platform::dataFile().string() + ".test-lock"; }
    int fd_;
};
