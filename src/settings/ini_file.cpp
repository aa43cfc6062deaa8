#include "settings/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/error_text.h"
#include "platform/leftovers.h"
#include "platform/translation.h"

namespace settings {

namespace {

// `what` is a marked text, followed by the file and the reason.
[[noreturn]] void fail(const char* what, const std::filesystem::path& file) {
    throw std::runtime_error(std::string(platform::tr(what)) + " " + file.string() + ": " + platform::errorText(errno));
}

// The file a write must replace: the one a link (or a chain of links) points to, so that the link
// the player made stays a link. A link that points nowhere yet names the file to make.
std::filesystem::path throughLinks(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    std::error_code failed;
    for (int hops = 0; std::filesystem::is_symlink(target, failed); ++hops) {
        if (hops == 40) {
            errno = ELOOP;
            fail(platform::N_("Datei kann nicht geschrieben werden:"), file);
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
        if (n <= 0) fail(platform::N_("Datei kann nicht geschrieben werden:"), file);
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

IniFile IniFile::read(const std::filesystem::path& file) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return IniFile();
        fail(platform::N_("Datei kann nicht gelesen werden:"), file);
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
            fail(platform::N_("Datei kann nicht gelesen werden:"), file);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > maximumSize) {
            close(fd);
            return tooLarge(file);
        }
    }
    close(fd);
    return IniFile(std::move(text));
}

void IniFile::write(const std::filesystem::path& file) const {
    const std::filesystem::path target = throughLinks(file);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && (isReadOnly(target, old) || static_cast<std::size_t>(old.st_size) > maximumSize)) return;
    std::filesystem::path temp = temporaryNameBeside(target);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) fail(platform::N_("Datei kann nicht geschrieben werden:"), target);
    try {
        // The new file keeps the permissions the player gave the old one.
        if (exists) fchmod(fd, old.st_mode & 07777);
        writeAll(fd, text(), target);
        if (fsync(fd) != 0) fail(platform::N_("Datei kann nicht geschrieben werden:"), target);
        if (close(fd) != 0) {
            fd = -1;
            fail(platform::N_("Datei kann nicht geschrieben werden:"), target);
        }
        fd = -1;
        if (rename(temp.c_str(), target.c_str()) != 0) fail(platform::N_("Datei kann nicht ersetzt werden:"), target);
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
