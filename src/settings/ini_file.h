#pragma once
// The game's data file in the classic profile format: [section] headers and key=value lines.
// Section and key names are compared without regard to ASCII case, and spaces around names and
// values do not count. The file is kept as its lines, so writing it back leaves every line that was
// not set byte for byte as it was: comments, junk, duplicates and line ends included.
//
// Reading is tolerant: a line that is neither a header nor key=value is kept and otherwise ignored;
// keys under a header without its closing bracket belong to no section anyone can ask for. Of
// duplicate sections or keys the first one counts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// A value that is a decimal integer (an optional sign, then digits only, within int), the form in
// which the profile format stores numbers; nothing for any other text.
std::optional<int> integerFrom(std::string_view text);

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // A missing file reads as an empty one; a file that exists but cannot be read is a failure
    // (std::runtime_error), so that nobody writes over data they could not see.
    static IniFile read(const std::filesystem::path& file);

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // Replaces the value of the key, or adds the key at the end of its section, or adds the section
    // at the end of the file.
    void set(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;
    // Replaces the file as a whole: the text goes to a new file beside it, reaches the disk, and
    // only then takes the old file's name, so an interrupted write leaves the old file intact.
    // Throws std::runtime_error when the file cannot be written.
    void write(const std::filesystem::path& file) const;

private:
    struct Line {
        std::string text;
        std::string end;  // "\n", "\r\n", "\r", or empty for a last line without one
    };
    struct Place {
        std::size_t sectionEnd;             // index after the section's last key line, npos if none
        std::optional<std::size_t> keyLine;  // the key's line
    };
    Place find(std::string_view section, std::string_view key) const;
    std::string newLineEnd() const;

    std::vector<Line> lines_;
};

}  // namespace settings
