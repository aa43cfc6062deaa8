#pragma once
// What a run that was killed leaves behind: a half-written data file, the track folder of an older
// version.
// Such names carry the process id of the run that made them, so a later run can tell its own
// litter from the files of a copy that is still running.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The process id in a name `prefix` + process id + "-" + at least one more character; nothing for
// any other name.
std::optional<pid_t> leftoverPid(std::string_view name, std::string_view prefix);

// Removes the entries of `folder` named `prefix` + process id + "-" + anything, of the given kind
// (a regular file or a folder, never a link), owned by this user, whose process no longer exists.
// Anything else stays, and so does whatever cannot be removed.
void removeLeftoversOfEndedRuns(const std::filesystem::path& folder, const std::string& prefix,
                                std::filesystem::file_type kind);

}  // namespace platform
