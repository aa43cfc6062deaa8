#pragma once
// The game's data file in the classic profile format: [section] headers and key=value lines.
// Section and key names are compared without regard to ASCII case, and spaces around names and
// values do not count. The file is kept as its lines, so writing it back leaves every line that was
// not set byte for byte as it was: comments, junk, duplicates and line ends included.
//
// Reading is tolerant: a line that is neither a header nor key=value is kept and otherwise ignored;
// keys under a header without its closing bracket belong to no section anyone can ask for. Of
// duplicate sections or keys the first one counts. The sections and keys are indexed once, so a
// look-up costs the same in a file of any length. Reading and writing the file on disk is
// settings::IniFile's part.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// A value that is a decimal integer (an optional sign, then digits only, within int), the form in
// which the profile format stores numbers; nothing for any other text.
std::optional<int> integerFrom(std::string_view text);

class IniFile {
public:
    IniFile();
    explicit IniFile(std::string text);
    // A copy reads the text anew, so that its lines lie in text of its own.
    IniFile(const IniFile& other);
    IniFile& operator=(const IniFile& other);
    // A file moved from is only assigned to or destroyed.
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // Replaces the value of the key, or adds the key at the end of its section, or adds the section
    // at the end of the file.
    void set(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

private:
    struct Lines;
    std::unique_ptr<Lines> lines_;
};

}  // namespace rules
