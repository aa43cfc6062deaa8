#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isPrivateToUs(const struct stat& info) { return info.st_uid == getuid() && (info.st_mode & 077) == 0; }

void complain(const fs::path& folder, const std::string& why) {
    std::cerr << "zelmo: the runtime folder " << folder.string() << " cannot hold the lock (" << why
              << "); it goes to the private state folder\n";
}

// The runtime folder, when only this user may put files into it: in a folder others may write, a
// lock file of another user's would leave the game without a lock, or let them hold ours.
std::optional<fs::path> runtimeFolder() {
    std::optional<fs::path> runtime = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR");
    if (!runtime) return std::nullopt;
    struct stat info {};
    if (stat(runtime->c_str(), &info) != 0 || access(runtime->c_str(), W_OK | X_OK) != 0) {
        complain(*runtime, std::strerror(errno));
    } else if (!S_ISDIR(info.st_mode)) {
        complain(*runtime, std::strerror(ENOTDIR));
    } else if (info.st_uid != getuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        complain(*runtime, "others may write into it");
    } else {
        return runtime;
    }
    return std::nullopt;
}

// The lock's name may hold any character; only letters, digits and a few harmless signs reach the
// file name, so a name can never point outside the lock folder.
std::string lockFileName(const std::string& name) {
    std::string file = "zelmo-";
    for (unsigned char c : name) {
        bool harmless = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '{' || c == '}';
        file += harmless ? static_cast<char>(c) : '_';
    }
    return file + ".lock";
}

// A note is one short line; anything longer was not written by us.
constexpr std::size_t noteLimit = 256;

std::string readNote(int fd) {
    char text[noteLimit];
    const ssize_t got = pread(fd, text, sizeof text, 0);
    if (got <= 0) return {};
    return std::string(text, static_cast<std::size_t>(got));
}

int openLockFile(const fs::path& file, int flags) {
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | flags, 0600);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && isPrivateToUs(info)) return fd;
    close(fd);
    return -1;
}

// A lock file that is a link, belongs to another user or is open to others was not made by a copy
// of ours: whoever planted it could hold or drop our lock. It makes way for a fresh file of our own.
int openOwnLockFile(const fs::path& file) {
    int fd = openLockFile(file, 0);
    if (fd >= 0) return fd;
    unlink(file.c_str());
    return openLockFile(file, O_EXCL);
}

}  // namespace

InstanceLock::InstanceLock(const std::string& name) {
    int fd = -1;
    for (const std::optional<fs::path>& folder : {runtimeFolder(), privateStateFolder()}) {
        if (folder) fd = openOwnLockFile(*folder / lockFileName(name));
        if (fd >= 0) break;
    }
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        if (heldElsewhere_) holderNote_ = readNote(fd);
        close(fd);
        return;
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::leaveNote(const std::string& note) {
    if (fd_ < 0 || note.size() > noteLimit) return;
    // The note of the copy before is replaced whole; a copy that reads in between finds none.
    if (ftruncate(fd_, 0) != 0) return;
    // Half a note would be a wrong one.
    if (pwrite(fd_, note.data(), note.size(), 0) != static_cast<ssize_t>(note.size())) {
        [[maybe_unused]] const int cleared = ftruncate(fd_, 0);
    }
}

void InstanceLock::release() {
    if (fd_ < 0) return;
    // The file stays: deleting it would let a copy that opened it just now lock a file nobody else sees.
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
}

}  // namespace platform
