#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/leftovers.h"
#include "platform/translation.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

const char* const dataFileName = "zelmrk";

const char* const trackFolderPrefix = "zelmo-";

bool isWritableFolder(const fs::path& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

bool isOwnFolder(const fs::path& folder) {
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && info.st_uid == getuid();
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
// program, even one run by root, never writes into the system's folders.
bool isPortableCopy(const fs::path& folder) {
    return isWritableFolder(folder) && isOwnFolder(folder) && !isSystemFolder(folder);
}

fs::path userDataFolder() {
    if (auto xdg = absoluteFolderFromEnvironment("XDG_DATA_HOME")) return *xdg / "zelmo";
    auto home = absoluteFolderFromEnvironment("HOME");
    if (!home) throw std::runtime_error(tr("Kein Datenordner: HOME ist nicht gesetzt"));
    return *home / ".local" / "share" / "zelmo";
}

}  // namespace

std::optional<fs::path> absoluteFolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

fs::path programFile() { return fs::read_symlink("/proc/self/exe"); }

fs::path programFolder() { return programFile().parent_path(); }

fs::path dataFile() { return dataFileFor(programFolder()); }

fs::path dataFileFor(const fs::path& folder) {
    // Only a data file already there makes a copy portable: a program built or unpacked somewhere
    // writable keeps its player's scores in the one place that outlives a rebuild or a new version.
    fs::path beside = folder / dataFileName;
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(beside, ignored)) && isPortableCopy(folder)) return beside;
    fs::path fallback = userDataFolder();
    fs::create_directories(fallback);
    return fallback / dataFileName;
}

void removeOldTrackFolders() {
    const fs::path parent = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR")
                                .value_or(absoluteFolderFromEnvironment("TMPDIR").value_or("/tmp"));
    removeLeftoversOfEndedRuns(parent, trackFolderPrefix, fs::file_type::directory);
}

}  // namespace platform
