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

// Older versions wrote the music tracks into a private folder "zelmo-<pid>-XXXXXX" under
// $XDG_RUNTIME_DIR (else $TMPDIR or /tmp) while they ran; removes the ones that killed runs left.
void removeOldTrackFolders();

}  // namespace platform
