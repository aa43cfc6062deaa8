#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/leftovers.h"
#include "platform/translation.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

const char* const dataFileName = "zelmrk";

const char* const trackFolderPrefix = "zelmo-";

bool isWritableFolder(const fs::path& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

// The user's, and nobody else may add, replace or remove a file in it.
bool isClosedFolderOfOurs(const fs::path& folder) {
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && info.st_uid == getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Folders where installed programs live; /usr/local lies under /usr.
bool isSystemFolder(const fs::path& folder) {
    for (const char* system : {"/usr", "/opt", "/bin"}) {
        const fs::path inside = folder.lexically_normal().lexically_relative(system);
        if (!inside.empty() && *inside.begin() != "..") return true;
    }
    return false;
}

// A copy the player unpacked into a folder of their own keeps its data beside it; an installed
// program, even one run by root, never writes into the system's folders, and a folder others may
// write into could have its data file swapped for a link to any file of the player's.
bool isPortableCopy(const fs::path& folder) {
    return isWritableFolder(folder) && isClosedFolderOfOurs(folder) && !isSystemFolder(folder);
}

using FolderOrTrouble = std::variant<fs::path, Unusable>;

FolderOrTrouble madeFolder(const fs::path& folder) {
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed) return unusableFor(folder, failed.value());
    if (!isWritableFolder(folder)) return unusableFor(folder, errno);
    return folder;
}

FolderOrTrouble userDataFolder() {
    if (auto xdg = absoluteFolderFromEnvironment("XDG_DATA_HOME")) return madeFolder(*xdg / "zelmo");
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return Unusable{"HOME", tr("HOME ist nicht gesetzt"), "HOME is not set"};
    if (home[0] != '/') return Unusable{home, tr("HOME ist kein absoluter Pfad"), "HOME is not an absolute path"};
    return madeFolder(fs::path(home) / ".local" / "share" / "zelmo");
}

DataFileChoice checked(fs::path file) {
    if (auto trouble = unusableDataFile(file)) return {{}, std::move(trouble)};
    return {std::move(file), std::nullopt};
}

}  // namespace

std::optional<fs::path> absoluteFolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

fs::path programFile() { return fs::read_symlink("/proc/self/exe"); }

fs::path programFolder() { return programFile().parent_path(); }

DataFileChoice chooseDataFile() { return dataFileFor(programFolder()); }

fs::path dataFile() { return chooseDataFile().file; }

DataFileChoice dataFileFor(const fs::path& folder) {
    // Only a data file already there makes a copy portable: a program built or unpacked somewhere
    // writable keeps its player's scores in the one place that outlives a rebuild or a new version.
    fs::path beside = folder / dataFileName;
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(beside, ignored)) && isPortableCopy(folder)) return checked(std::move(beside));
    FolderOrTrouble data = userDataFolder();
    if (const Unusable* trouble = std::get_if<Unusable>(&data)) return {{}, *trouble};
    return checked(std::get<fs::path>(data) / dataFileName);
}

std::optional<Unusable> unusableDataFile(const fs::path& file) {
    // Link by link, as the kernel would follow them, but each must be the user's: a link another
    // user made would send the game's writes into any file the player owns.
    fs::path at = file;
    struct stat info {};
    for (int hops = 0;; ++hops) {
        if (lstat(at.c_str(), &info) != 0) {
            // Not there yet, or a link of ours to a file still to come: the first write makes it.
            if (errno == ENOENT) return std::nullopt;
            return unusableFor(at, errno);
        }
        if (info.st_uid != getuid()) return Unusable{at, tr("Gehört einem anderen Benutzer"), "Owned by another user"};
        if (!S_ISLNK(info.st_mode)) break;
        if (hops == 40) return unusableFor(file, ELOOP);
        std::error_code failed;
        const fs::path next = fs::read_symlink(at, failed);
        if (failed) return unusableFor(at, failed.value());
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    if (!S_ISREG(info.st_mode)) return Unusable{at, tr("Keine gewöhnliche Datei"), "Not a regular file"};
    // Without blocking: whatever stands there now, the game does not wait for it.
    const int fd = open(at.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return unusableFor(at, errno);
    close(fd);
    return std::nullopt;
}

std::optional<fs::path> privateStateFolder() {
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
    // A shared folder such as /tmp would let another user put things there first.
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 077) != 0)
        return std::nullopt;
    return folder;
}

void removeOldTrackFolders() {
    const fs::path parent = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR")
                                .value_or(absoluteFolderFromEnvironment("TMPDIR").value_or("/tmp"));
    removeLeftoversOfEndedRuns(parent, trackFolderPrefix, fs::file_type::directory);
}

}  // namespace platform
