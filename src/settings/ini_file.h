#pragma once
// The game's data file on disk: the profile text of rules/ini_file.h, read from its file and
// written back to it.
#include <cstddef>
#include <filesystem>

#include "rules/ini_file.h"

namespace settings {

class IniFile : public rules::IniFile {
public:
    using rules::IniFile::IniFile;

    // The game's data file holds a few kilobytes; a file beyond this size is none of ours.
    static constexpr std::size_t maximumSize = 1 << 20;

    // A missing file reads as an empty one; a file that exists but cannot be read is a failure
    // (std::runtime_error), so that nobody writes over data they could not see. A file larger than
    // maximumSize reads as an empty one too, with a line on standard error; write() leaves it alone.
    static IniFile read(const std::filesystem::path& file);

    // Replaces the file as a whole: the text goes to a new file beside it, reaches the disk, and
    // only then takes the old file's name, so an interrupted write leaves the old file intact.
    // A file that is a symbolic link is written through to the file it points to, and the link
    // stays. A file the user made read-only, and one larger than maximumSize, is left as it is and
    // nothing is written. Throws std::runtime_error (in German, for the player) when the file
    // cannot be written.
    void write(const std::filesystem::path& file) const;

    // Removes what writes to `file` that were cut short by a killed run left beside it.
    static void removeInterruptedWrites(const std::filesystem::path& file);
};

}  // namespace settings
