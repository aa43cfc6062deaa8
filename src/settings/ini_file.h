#pragma once
// The game's data file on disk: the profile text of rules/ini_file.h, read from its file and
// written back to it.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "rules/ini_file.h"

namespace settings {

// A data file that could not be read or written. what() is the whole story in German for the
// player, with the file and the reason; the parts are kept apart for the notice and for the English
// line on standard error.
class FileFailure : public std::runtime_error {
public:
    FileFailure(const std::string& what, std::filesystem::path file, std::string reason, std::string reasonEnglish);
    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }
    const std::string& reasonEnglish() const { return reasonEnglish_; }

private:
    std::filesystem::path file_;
    std::string reason_;
    std::string reasonEnglish_;
};

class IniFile : public rules::IniFile {
public:
    using rules::IniFile::IniFile;

    // The game's data file holds a few kilobytes; a file beyond this size is none of ours.
    static constexpr std::size_t maximumSize = 1 << 20;

    // A missing file reads as an empty one, and so does an empty path (a run without a data file);
    // a file that exists but cannot be read, or is no regular file, is a failure (FileFailure), so
    // that nobody writes over data they could not see. The file is opened without blocking. A file larger than
    // maximumSize reads as an empty one too, with a line on standard error; write() leaves it alone.
    static IniFile read(const std::filesystem::path& file);

    // Replaces the file as a whole: the text goes to a new file beside it, reaches the disk, and
    // only then takes the old file's name, so an interrupted write leaves the old file intact.
    // A file that is a symbolic link is written through to the file it points to, and the link
    // stays, as long as every link on the way and the file are the user's. A file the user made
    // read-only, one larger than maximumSize, and an empty path are left as they are and nothing is
    // written. The new file gets a name nobody can guess and is made only where no other file or
    // link stands, so a planted name can neither catch the text nor stop the write. Throws
    // FileFailure when the file cannot be written.
    void write(const std::filesystem::path& file) const;

    // Removes what writes to `file` that were cut short by a killed run left beside it.
    static void removeInterruptedWrites(const std::filesystem::path& file);
};

}  // namespace settings
