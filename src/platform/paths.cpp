#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/error_text.h"
#include "platform/leftovers.h"
#include "platform/translation.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

const char* const dataFileName = "zelmrk";

std::optional<fs::path> temp;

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

fs::path makePrivateFolder(const fs::path& parent) {
    // The name carries our process id, so a later run can tell a folder of a run that was killed
    // from the folder of a copy that still plays.
    std::string pattern = (parent / (trackFolderPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error(trFormat("Temporärer Ordner unter %s kann nicht angelegt werden: %s", parent.c_str(),
                                          errorText(errno).c_str()));
    }
    return fs::path(pattern);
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
    if (isPortableCopy(folder)) return folder / dataFileName;
    fs::path fallback = userDataFolder();
    fs::create_directories(fallback);
    return fallback / dataFileName;
}

fs::path tempFolder() {
    if (!temp) {
        // mkdtemp makes the folder with mode 0700, so only this user can see the files in it.
        const fs::path parent = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR")
                                    .value_or(absoluteFolderFromEnvironment("TMPDIR").value_or("/tmp"));
        removeLeftoversOfEndedRuns(parent, trackFolderPrefix, fs::file_type::directory);
        temp = makePrivateFolder(parent);
        // However the program ends normally, nothing of it stays behind in the temporary folder.
        static bool removalRegistered = false;
        if (!removalRegistered) removalRegistered = std::atexit(removeTempFolder) == 0;
    }
    return *temp;
}

void removeTempFolder() {
    if (!temp) return;
    std::error_code ignored;
    fs::remove_all(*temp, ignored);
    temp.reset();
}

}  // namespace platform
