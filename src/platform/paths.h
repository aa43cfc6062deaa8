#pragma once
// Where the game finds itself and keeps its files.
#include <filesystem>
#include <optional>

#include "platform/unusable.h"

namespace platform {

// An environment variable that names an absolute folder; relative values are ignored, as the XDG
// rules ask.
std::optional<std::filesystem::path> absoluteFolderFromEnvironment(const char* name);

// The running program file, and its folder.
std::filesystem::path programFile();
std::filesystem::path programFolder();

// The data file with the settings and the best lists: "zelmrk" beside the program for a portable
// copy (one is there already, in a folder the user owns and only the user may write, and not a
// system folder such as /usr, /opt or /bin), otherwise in the user's data folder ($XDG_DATA_HOME/zelmo,
// by default ~/.local/share/zelmo, created when missing). Only a regular file of the user's will do,
// reached through no link that another user made; when there is none to be had, `file` is empty, the
// game plays without saving and `unusable` says what stands in the way. Worked out anew at every
// call: the game asks once per run.
struct DataFileChoice {
    std::filesystem::path file;
    std::optional<Unusable> unusable;
};
DataFileChoice chooseDataFile();
// The same for a program that lives in `folder`.
DataFileChoice dataFileFor(const std::filesystem::path& folder);
// The file of chooseDataFile(), empty when there is none.
std::filesystem::path dataFile();

// Why `file` cannot serve as the data file, if it cannot: it is something else than a regular file
// (a FIFO would hold the game up for good), it cannot be read, or a link on the way to it, or the
// file itself, belongs to another user. A file that is not there yet will do.
std::optional<Unusable> unusableDataFile(const std::filesystem::path& file);

// A folder of the user's own for what must outlive a run that was killed (the instance lock without
// a runtime folder, the note of the pointer's parameters): $XDG_STATE_HOME/zelmo, by default
// ~/.local/state/zelmo, made with mode 0700 when missing, and used only when it is a real folder of
// this user that nobody else can enter. None without a usable state folder.
std::optional<std::filesystem::path> privateStateFolder();

// Older versions wrote the music tracks into a private folder "zelmo-<pid>-XXXXXX" under
// $XDG_RUNTIME_DIR (else $TMPDIR or /tmp) while they ran; removes the ones that killed runs left.
void removeOldTrackFolders();

}  // namespace platform
