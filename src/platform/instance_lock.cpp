#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Without a runtime folder: a folder of our own under the temporary folder, used only when it is a
// real folder of this user that nobody else can enter (another user could otherwise hold our lock).
std::optional<fs::path> privateLockFolder() {
    const char* tmp = std::getenv("TMPDIR");
    fs::path parent = (tmp != nullptr && tmp[0] == '/') ? fs::path(tmp) : fs::path("/tmp");
    fs::path folder = parent / ("zelmo-lock-" + std::to_string(getuid()));
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) return std::nullopt;
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0) return std::nullopt;
    return folder;
}

std::optional<fs::path> lockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return fs::path(runtime);
    return privateLockFolder();
}

// The lock's name may hold any character; only letters, digits and a few harmless signs reach the
// file name, so a name can never point outside the lock folder.
std::string lockFileName(const std::string& name) {
    std::string file = "zelmo-";
    for (unsigned char c : name) {
        bool harmless = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '{' || c == '}';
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

}  // namespace

InstanceLock::InstanceLock(const std::string& name) {
    auto folder = lockFolder();
    if (!folder) return;
    fs::path file = *folder / lockFileName(name);
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
