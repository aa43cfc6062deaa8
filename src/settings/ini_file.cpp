#include "settings/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace settings {

namespace {

std::string_view trim(std::string_view s) {
    const char* blanks = " \t";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// What one line of the file is.
struct Parsed {
    enum class Kind { other, header, brokenHeader, entry } kind = Kind::other;
    std::string_view name;   // section of a header, key of an entry
    std::string_view value;  // of an entry
};

Parsed parse(std::string_view line) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return {};
    if (t.front() == '[') {
        std::size_t close = t.find(']');
        if (close == std::string_view::npos) return {Parsed::Kind::brokenHeader, {}, {}};
        return {Parsed::Kind::header, trim(t.substr(1, close - 1)), {}};
    }
    std::size_t equals = t.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view key = trim(t.substr(0, equals));
    if (key.empty()) return {};
    return {Parsed::Kind::entry, key, trim(t.substr(equals + 1))};
}

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file) {
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

// A name beside the file that no other write of this process uses at the same time.
std::filesystem::path temporaryNameBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    return temp;
}

void writeAll(int fd, const std::string& text, const std::filesystem::path& file) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("Schreiben fehlgeschlagen:", file);
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::optional<int> integerFrom(std::string_view text) {
    // from_chars takes a minus sign only.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

IniFile::IniFile(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines_.push_back({std::string(text.substr(start)), ""});
            break;
        }
        std::size_t endLength = text.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
        lines_.push_back({std::string(text.substr(start, stop - start)), std::string(text.substr(stop, endLength))});
        start = stop + endLength;
    }
}

IniFile IniFile::read(const std::filesystem::path& file) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return IniFile();
        fail("Datei kann nicht gelesen werden:", file);
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            close(fd);
            errno = error;
            fail("Datei kann nicht gelesen werden:", file);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return IniFile(text);
}

IniFile::Place IniFile::find(std::string_view section, std::string_view key) const {
    Place place{std::string::npos, std::nullopt};
    bool inSection = false;
    bool inFirstSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Parsed p = parse(lines_[i].text);
        if (p.kind == Parsed::Kind::header || p.kind == Parsed::Kind::brokenHeader) {
            inSection = p.kind == Parsed::Kind::header && sameName(p.name, section);
            inFirstSection = inSection && place.sectionEnd == std::string::npos;
            if (inFirstSection) place.sectionEnd = i + 1;
        } else if (p.kind == Parsed::Kind::entry && inSection) {
            if (sameName(p.name, key)) {
                place.keyLine = i;
                return place;
            }
            // New keys go after the last key of the first section of that name, before any blank
            // lines or comments that lead to the next section.
            if (inFirstSection) place.sectionEnd = i + 1;
        }
    }
    return place;
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
    Place place = find(section, key);
    if (!place.keyLine) return std::nullopt;
    return std::string(parse(lines_[*place.keyLine].text).value);
}

std::string IniFile::newLineEnd() const {
    for (const Line& line : lines_) {
        if (!line.end.empty()) return line.end;
    }
    return "\n";
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    Place place = find(section, key);
    if (place.keyLine) {
        lines_[*place.keyLine].text = entry;
        return;
    }
    std::string end = newLineEnd();
    std::size_t at = place.sectionEnd;
    if (at == std::string::npos) {
        at = lines_.size();
        if (at > 0 && lines_.back().end.empty()) lines_.back().end = end;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {"[" + std::string(section) + "]", end});
        ++at;
    }
    // The line before the new one may be the file's last, which had no line end.
    if (lines_[at - 1].end.empty()) lines_[at - 1].end = end;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {entry, end});
}

std::string IniFile::text() const {
    std::string result;
    for (const Line& line : lines_) result += line.text + line.end;
    return result;
}

void IniFile::write(const std::filesystem::path& file) const {
    std::filesystem::path temp = temporaryNameBeside(file);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) fail("Datei kann nicht angelegt werden:", temp);
    try {
        // The new file keeps the permissions the player gave the old one.
        struct stat old {};
        if (stat(file.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
        writeAll(fd, text(), file);
        if (fsync(fd) != 0) fail("Schreiben fehlgeschlagen:", file);
        if (close(fd) != 0) {
            fd = -1;
            fail("Schreiben fehlgeschlagen:", file);
        }
        fd = -1;
        if (rename(temp.c_str(), file.c_str()) != 0) fail("Datei kann nicht ersetzt werden:", file);
    } catch (...) {
        if (fd >= 0) close(fd);
        unlink(temp.c_str());
        throw;
    }
    // The new name itself must reach the disk too.
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

}  // namespace settings
