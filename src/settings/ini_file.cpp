#include "settings/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "platform/error_text.h"
#include "platform/leftovers.h"

namespace settings {

namespace {

std::string_view trim(std::string_view s) {
    const char* blanks = " \t";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string lowered(std::string_view name) {
    std::string result(name);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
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
    throw std::runtime_error(what + " " + file.string() + ": " + platform::errorText(errno));
}

const std::string_view lineEnds[] = {"\r\n", "\n", "\r"};

std::string_view lineEndAt(std::string_view text, std::size_t at) {
    for (std::string_view end : lineEnds) {
        if (text.substr(at).starts_with(end)) return end;
    }
    return {};
}

// The file a write must replace: the one a link (or a chain of links) points to, so that the link
// the player made stays a link. A link that points nowhere yet names the file to make.
std::filesystem::path throughLinks(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    std::error_code failed;
    for (int hops = 0; std::filesystem::is_symlink(target, failed); ++hops) {
        if (hops == 40) {
            errno = ELOOP;
            fail("Datei kann nicht geschrieben werden:", file);
        }
        std::filesystem::path next = std::filesystem::read_symlink(target, failed);
        if (failed) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

const char* const temporarySuffix = ".tmp-";

// A name beside the file that no other write of this process uses at the same time; it carries
// our process id, so a later run knows the file of a write that a kill cut short.
std::filesystem::path temporaryNameBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = file;
    temp += temporarySuffix + std::to_string(getpid()) + "-" + std::to_string(counter++);
    return temp;
}

// A file the user took the write permission from is theirs to keep as it is; root, whom the
// system lets write anyway, respects that too.
bool isReadOnly(const std::filesystem::path& file, const struct stat& info) {
    return access(file.c_str(), W_OK) != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void writeAll(int fd, const std::string& text, const std::filesystem::path& file) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) fail("Datei kann nicht geschrieben werden:", file);
        done += static_cast<std::size_t>(n);
    }
}

IniFile tooLarge(const std::filesystem::path& file) {
    std::cerr << "zelmo: " << file.string() << " is larger than " << IniFile::maximumSize
              << " bytes and is no data file of the game: it is not read and not written; the game"
                 " starts from its default settings and empty best lists\n";
    return IniFile();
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
            lines_.push_back({std::string(text.substr(start)), {}});
            break;
        }
        std::string_view end = lineEndAt(text, stop);
        lines_.push_back({std::string(text.substr(start, stop - start)), end});
        start = stop + end.size();
    }
    indexLines();
}

IniFile IniFile::read(const std::filesystem::path& file) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return IniFile();
        fail("Datei kann nicht gelesen werden:", file);
    }
    // The size is looked at before and while reading: a file may grow, and a device has none.
    struct stat info {};
    if (fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) > maximumSize) {
        close(fd);
        return tooLarge(file);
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
        if (text.size() > maximumSize) {
            close(fd);
            return tooLarge(file);
        }
    }
    close(fd);
    return IniFile(text);
}

void IniFile::indexLines() {
    sections_.clear();
    SectionIndex* section = nullptr;  // the section the current line lies in, if anyone can ask for it
    bool inFirstSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Parsed p = parse(lines_[i].text);
        if (p.kind == Parsed::Kind::header) {
            auto [place, isNew] = sections_.try_emplace(lowered(p.name), SectionIndex{i + 1, {}});
            section = &place->second;
            inFirstSection = isNew;
        } else if (p.kind == Parsed::Kind::brokenHeader) {
            section = nullptr;
        } else if (p.kind == Parsed::Kind::entry && section) {
            section->keys.try_emplace(lowered(p.name), i);
            // New keys go after the last key of the first section of that name, before any blank
            // lines or comments that lead to the next section.
            if (inFirstSection) section->end = i + 1;
        }
    }
}

void IniFile::indexInsertedLine(std::size_t at, std::string_view section, std::string_view key) {
    const Parsed p = parse(lines_[at].text);
    const bool asMeant = key.empty() ? p.kind == Parsed::Kind::header && lowered(p.name) == lowered(section)
                                     : p.kind == Parsed::Kind::entry && lowered(p.name) == lowered(key);
    if (!asMeant) {
        indexLines();
        return;
    }
    for (auto& [name, s] : sections_) {
        if (s.end > at) ++s.end;
        for (auto& [k, line] : s.keys) {
            if (line >= at) ++line;
        }
    }
    if (key.empty()) {
        sections_.try_emplace(lowered(section), SectionIndex{at + 1, {}});
        return;
    }
    SectionIndex& s = sections_.at(lowered(section));
    s.end = at + 1;
    s.keys.try_emplace(lowered(key), at);
}

IniFile::Place IniFile::find(std::string_view section, std::string_view key) const {
    auto s = sections_.find(lowered(section));
    if (s == sections_.end()) return {std::string::npos, std::nullopt};
    auto k = s->second.keys.find(lowered(key));
    if (k == s->second.keys.end()) return {s->second.end, std::nullopt};
    return {s->second.end, k->second};
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
    Place place = find(section, key);
    if (!place.keyLine) return std::nullopt;
    return std::string(parse(lines_[*place.keyLine].text).value);
}

// A new line ends as the file's lines do; but a bare CR before a line that starts with LF would
// join the two into one CRLF when the file is read again, and the line after would be lost.
std::string_view IniFile::newLineEnd(std::size_t before) const {
    std::string_view end = "\n";
    for (const Line& line : lines_) {
        if (!line.end.empty()) {
            end = line.end;
            break;
        }
    }
    const bool nextStartsWithLf = before < lines_.size() && lines_[before].text.empty() && lines_[before].end == "\n";
    return end == "\r" && nextStartsWithLf ? "\r\n" : end;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    Place place = find(section, key);
    if (place.keyLine) {
        lines_[*place.keyLine].text = entry;
        // The line still names the same key, unless the key is no name the file could hold.
        const Parsed p = parse(entry);
        if (p.kind != Parsed::Kind::entry || lowered(p.name) != lowered(key)) indexLines();
        return;
    }
    std::size_t at = place.sectionEnd;
    if (at == std::string::npos) {
        at = lines_.size();
        std::string_view end = newLineEnd(at);
        if (at > 0 && lines_.back().end.empty()) lines_.back().end = end;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {"[" + std::string(section) + "]", end});
        indexInsertedLine(at, section, {});
        ++at;
    }
    std::string_view end = newLineEnd(at);
    // The line before the new one may be the file's last, which had no line end.
    if (lines_[at - 1].end.empty()) lines_[at - 1].end = end;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {entry, end});
    indexInsertedLine(at, section, key);
}

std::string IniFile::text() const {
    std::string result;
    for (const Line& line : lines_) {
        result += line.text;
        result += line.end;
    }
    return result;
}

void IniFile::write(const std::filesystem::path& file) const {
    const std::filesystem::path target = throughLinks(file);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && (isReadOnly(target, old) || static_cast<std::size_t>(old.st_size) > maximumSize)) return;
    std::filesystem::path temp = temporaryNameBeside(target);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) fail("Datei kann nicht geschrieben werden:", target);
    try {
        // The new file keeps the permissions the player gave the old one.
        if (exists) fchmod(fd, old.st_mode & 07777);
        writeAll(fd, text(), target);
        if (fsync(fd) != 0) fail("Datei kann nicht geschrieben werden:", target);
        if (close(fd) != 0) {
            fd = -1;
            fail("Datei kann nicht geschrieben werden:", target);
        }
        fd = -1;
        if (rename(temp.c_str(), target.c_str()) != 0) fail("Datei kann nicht ersetzt werden:", target);
    } catch (...) {
        if (fd >= 0) close(fd);
        unlink(temp.c_str());
        throw;
    }
    // The new name itself must reach the disk too.
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

void IniFile::removeInterruptedWrites(const std::filesystem::path& file) {
    // Beside the file a link points to, and beside the link, where writes went before they went
    // through links.
    for (const std::filesystem::path& beside : {throughLinks(file), file}) {
        const std::filesystem::path folder = beside.has_parent_path() ? beside.parent_path() : ".";
        platform::removeLeftoversOfEndedRuns(folder, beside.filename().string() + temporarySuffix,
                                             std::filesystem::file_type::regular);
    }
}

}  // namespace settings
