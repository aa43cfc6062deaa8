#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isPrivateToUs(const struct stat& info) { return info.st_uid == getuid() && (info.st_mode & 077) == 0; }

// Without a runtime folder: a folder of the user's own in their state folder ($XDG_STATE_HOME, by
// default ~/.local/state), used only when it is a real folder of this user that nobody else can
// enter. A shared folder such as /tmp would let another user make the lock first.
std::optional<fs::path> privateLockFolder() {
    std::optional<fs::path> state = absoluteFolderFromEnvironment("XDG_STATE_HOME");
    if (!state) {
        std::optional<fs::path> home = absoluteFolderFromEnvironment("HOME");
        if (!home) return std::nullopt;
        state = *home / ".local" / "state";
    }
    std::error_code failed;
    fs::create_directories(*state, failed);
    fs::path folder = *state / "zelmo";
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !isPrivateToUs(info)) return std::nullopt;
    return folder;
}

std::optional<fs::path> lockFolder() {
    if (auto runtime = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR")) return runtime;
    return privateLockFolder();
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
    auto folder = lockFolder();
    if (!folder) return;
    fs::path file = *folder / lockFileName(name);
    int fd = openOwnLockFile(file);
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
