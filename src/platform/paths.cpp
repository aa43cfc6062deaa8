#include "platform/paths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

const char* const dataFileName = "zelmrk";

std::optional<fs::path> temp;

// An environment variable that names an absolute folder; relative values are ignored, as the XDG
// rules ask.
std::optional<fs::path> absoluteFolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

bool isWritableFolder(const fs::path& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path userDataFolder() {
    if (auto xdg = absoluteFolderFromEnvironment("XDG_DATA_HOME")) return *xdg / "zelmo";
    auto home = absoluteFolderFromEnvironment("HOME");
    if (!home) throw std::runtime_error("Kein Datenordner: HOME ist nicht gesetzt");
    return *home / ".local" / "share" / "zelmo";
}

fs::path makePrivateFolder(const fs::path& parent) {
    std::string pattern = (parent / "zelmo-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Temporärer Ordner unter " + parent.string() +
                                 " kann nicht angelegt werden: " + std::strerror(errno));
    }
    return fs::path(pattern);
}

}  // namespace

fs::path programFile() { return fs::read_symlink("/proc/self/exe"); }

fs::path programFolder() { return programFile().parent_path(); }

fs::path dataFile() { return dataFileFor(programFolder()); }

fs::path dataFileFor(const fs::path& folder) {
    if (isWritableFolder(folder)) return folder / dataFileName;
    fs::path fallback = userDataFolder();
    fs::create_directories(fallback);
    return fallback / dataFileName;
}

fs::path tempFolder() {
    if (!temp) {
        // mkdtemp makes the folder with mode 0700, so only this user can see the files in it.
        if (auto runtime = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR")) {
            temp = makePrivateFolder(*runtime);
        } else {
            temp = makePrivateFolder(absoluteFolderFromEnvironment("TMPDIR").value_or("/tmp"));
        }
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
