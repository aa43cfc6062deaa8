#pragma once
// The game's data file in the classic profile format: [section] headers and key=value lines.
// Section and key names are compared without regard to ASCII case, and spaces around names and
// values do not count. The file is kept as its lines, so writing it back leaves every line that was
// not set byte for byte as it was: comments, junk, duplicates and line ends included.
//
// Reading is tolerant: a line that is neither a header nor key=value is kept and otherwise ignored;
// keys under a header without its closing bracket belong to no section anyone can ask for. Of
// duplicate sections or keys the first one counts. The sections and keys are indexed once, so a
// look-up costs the same in a file of any length.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace settings {

// A value that is a decimal integer (an optional sign, then digits only, within int), the form in
// which the profile format stores numbers; nothing for any other text.
std::optional<int> integerFrom(std::string_view text);

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // The game's data file holds a few kilobytes; a file beyond this size is none of ours.
    static constexpr std::size_t maximumSize = 1 << 20;

    // A missing file reads as an empty one; a file that exists but cannot be read is a failure
    // (std::runtime_error), so that nobody writes over data they could not see. A file larger than
    // maximumSize reads as an empty one too, with a line on standard error; write() leaves it alone.
    static IniFile read(const std::filesystem::path& file);

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // Replaces the value of the key, or adds the key at the end of its section, or adds the section
    // at the end of the file.
    void set(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;
    // Replaces the file as a whole: the text goes to a new file beside it, reaches the disk, and
    // only then takes the old file's name, so an interrupted write leaves the old file intact.
    // A file that is a symbolic link is written through to the file it points to, and the link
    // stays. A file the user made read-only, and one larger than maximumSize, is left as it is and
    // nothing is written. Throws std::runtime_error (in German, for the player) when the file
    // cannot be written.
    void write(const std::filesystem::path& file) const;

    // Removes what writes to `file` that were cut short by a killed run left beside it.
    static void removeInterruptedWrites(const std::filesystem::path& file);

private:
    struct Line {
        std::string text;
        std::string_view end;  // "\n", "\r\n", "\r", or empty for a last line without one
    };
    struct Place {
        std::size_t sectionEnd;              // index after the section's last key line, npos if none
        std::optional<std::size_t> keyLine;  // the key's line
    };
    // Sections and keys by their names in lower case.
    struct SectionIndex {
        std::size_t end;  // index after the last key line of the first section of the name
        std::unordered_map<std::string, std::size_t> keys;  // first line of each key
    };

    Place find(std::string_view section, std::string_view key) const;
    void indexLines();
    // Keeps the index up to date with a new line at `at`: the key's line, or with an empty key the
    // section's header. Builds it anew when the line reads as something else.
    void indexInsertedLine(std::size_t at, std::string_view section, std::string_view key);
    std::string_view newLineEnd(std::size_t before) const;

    std::vector<Line> lines_;
    std::unordered_map<std::string, SectionIndex> sections_;
};

}  // namespace settings
