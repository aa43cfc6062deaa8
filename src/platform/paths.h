#pragma once
// Where the game finds itself and keeps its files.
#include <filesystem>
#include <optional>

namespace platform {

// An environment variable that names an absolute folder; relative values are ignored, as the XDG
// rules ask.
std::optional<std::filesystem::path> absoluteFolderFromEnvironment(const char* name);

// The running program file, and its folder.
std::filesystem::path programFile();
std::filesystem::path programFolder();

// The data file with the settings and the best lists: "zelmrk" beside the program for a portable
// copy (one is there already, in a folder the user owns and may write, and not a system folder such
// as /usr, /opt or /bin), otherwise in the user's data folder ($XDG_DATA_HOME/zelmo, by default
// ~/.local/share/zelmo, created when missing). Worked out anew at every call: the game asks once per
// run.
std::filesystem::path dataFile();
// The same for a program that lives in `folder`.
std::filesystem::path dataFileFor(const std::filesystem::path& folder);

// A private folder (mode 0700) for the files the game writes while it runs, created on the first
// call: a fresh "zelmo-<pid>-XXXXXX" folder under $XDG_RUNTIME_DIR when that is set, else under
// $TMPDIR or /tmp. The folders that killed runs of this user left there go first. It is removed
// when the program exits. Throws std::runtime_error when no such folder can be made.
std::filesystem::path tempFolder();

// Removes the private folder with everything in it; the next tempFolder() makes a new one.
void removeTempFolder();

}  // namespace platform
