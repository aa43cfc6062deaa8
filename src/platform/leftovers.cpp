/*
 * Walks one folder and deletes what ended runs left there. Each entry's name must first yield a
 * process id; then its kind, its owner and the state of that process decide. An entry failing one
 * of these tests is skipped.
 */
#include "platform/leftovers.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::optional<pid_t> leftoverPid(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    // Our names carry the id as the kernel writes it, without a sign or leading zeros.
    if (name.empty() || name.front() < '1' || name.front() > '9') return std::nullopt;
    pid_t pid = 0;
    // With the prefix "zelmo-", the name "zelmo-123-x" leaves "123-x": the id is 123 and the rest
    // "-x". A number too large for pid_t comes back as an error and is rejected.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end == name.data() || pid <= 0) return std::nullopt;
    std::string_view rest(end, static_cast<std::size_t>(name.data() + name.size() - end));
    if (rest.size() < 2 || rest.front() != '-') return std::nullopt;
    return pid;
}

namespace {

bool isOfKind(const struct stat& info, fs::file_type kind) {
    return kind == fs::file_type::directory ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

// EPERM means the process lives and belongs to someone else: not gone.
bool processIsGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

void removeLeftoversOfEndedRuns(const fs::path& folder, const std::string& prefix, fs::file_type kind) {
    std::error_code failed;
    for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
        const fs::path entry = it->path();
        std::optional<pid_t> pid = leftoverPid(entry.filename().native(), prefix);
        if (!pid || *pid == getpid()) continue;
        struct stat info {};
        // lstat looks at a link itself, so a link matches neither kind and its target is never
        // touched.
        if (lstat(entry.c_str(), &info) != 0 || !isOfKind(info, kind) || info.st_uid != getuid()) continue;
        if (!processIsGone(*pid)) continue;
        // A separate code, because an error in `failed` would end the loop.
        std::error_code ignored;
        fs::remove_all(entry, ignored);
    }
}

}  // namespace platform
