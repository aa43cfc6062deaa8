// Feeds arbitrary data files to the settings' reading and storing, through the file itself: the
// input becomes the data file, the settings are read from it, stored into it and read again from
// it, as the game does at start and at the end. Whatever the file holds, nothing may crash, every value
// read must be usable and read back the same after storing, and storing may only replace or add
// the settings' own lines: every other line (the best lists, comments, junk) survives byte for
// byte and in order.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_file.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace fs = std::filesystem;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The data file lives in a private folder in memory (/dev/shm, or $TMPDIR when set), made once for
// the whole run, so that every input goes through the real opening, reading, writing and renaming
// of files without waiting for a disk.
class ScratchFile {
public:
    ScratchFile() {
        const bool inMemory = std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm");
        std::string pattern =
            (inMemory ? fs::path("/dev/shm") : fs::temp_directory_path()).string() + "/zelmo-fuzz-XXXXXX";
        check(mkdtemp(pattern.data()) != nullptr);
        folder_ = pattern;
        path_ = folder_ / "zelmrk";
    }
    ~ScratchFile() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const fs::path& path() const { return path_; }

    // The file as a player or another program left it.
    void put(std::string_view text) const {
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        check(fd >= 0);
        check(write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
        check(close(fd) == 0);
    }

    // The file's bytes as they are now.
    std::string bytes() const {
        const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        check(fd >= 0);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
            check(n > 0);
            text.append(buffer, static_cast<std::size_t>(n));
        }
        check(close(fd) == 0);
        return text;
    }

private:
    fs::path folder_;
    fs::path path_;
};

// The file's lines with their ends, split as the profile format splits them.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos)
            stop = text.size();
        else
            stop += text.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back(text.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The keys the settings store in section "einst".
constexpr std::array<std::string_view, 11> einstKeys = {"track", "grsse", "zeit",     "blitz", "joker", "lampe",
                                                        "rad",   "uhr",   "wanderer", "ton",   "musik"};

// The settings key a line sets, in lower case; empty for any other line.
std::string einstKeyOf(std::string_view line) {
    const std::string_view t = trimmed(line);
    const std::size_t equals = t.find('=');
    if (equals == std::string_view::npos || t.front() == ';' || t.front() == '#' || t.front() == '[') return {};
    const std::string key = lowerCase(trimmed(t.substr(0, equals)));
    return std::ranges::find(einstKeys, key) != einstKeys.end() ? key : std::string();
}

// The section a header line opens, in lower case; nothing for a line that is no complete header.
std::optional<std::string> headerOf(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return std::string();  // a broken header ends a section too
    return lowerCase(trimmed(t.substr(1, close - 1)));
}

// Storing may replace a settings key of section "einst" (each key once, the first of its name),
// may add settings keys and the section's header, and nothing else: every line of the old file
// that it did not replace is in the new file, byte for byte and in the same order. A settings key
// is added only while no section "einst" holds it, so a line of the same key in the new file
// where an old one stood is that line replaced.
void checkOnlySettingsChanged(std::string_view before, std::string_view after) {
    const std::vector<std::string_view> old = linesOf(before);
    const std::vector<std::string_view> now = linesOf(after);
    std::vector<std::string> replaced;
    bool inEinst = false;
    std::size_t j = 0;
    auto added = [&](std::string_view line) {
        const std::optional<std::string> header = headerOf(line);
        return (header && *header == "einst") || !einstKeyOf(line).empty();
    };
    for (std::size_t i = 0; i < old.size(); ++i) {
        const std::string_view line = old[i];
        if (const std::optional<std::string> header = headerOf(line)) inEinst = *header == "einst";
        const std::string key = inEinst ? einstKeyOf(line) : std::string();
        const bool replaceable = !key.empty() && std::ranges::find(replaced, key) == replaced.end();
        // The last line, if it had no end, gets one when something is added after it.
        auto endAdded = [&](std::string_view now) {
            const std::string_view end = now.substr(std::min(line.size(), now.size()));
            return i + 1 == old.size() && now.substr(0, line.size()) == line &&
                   (end == "\n" || end == "\r\n" || end == "\r");
        };
        for (;; ++j) {
            check(j < now.size());
            if (now[j] == line || endAdded(now[j])) break;
            if (replaceable && einstKeyOf(now[j]) == key) {
                replaced.push_back(key);
                break;
            }
            // Lines the store added come before the next old line.
            check(added(now[j]));
        }
        ++j;
    }
    for (; j < now.size(); ++j) check(added(now[j]));
}

bool oneOf(int value, std::initializer_list<int> allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// A slider from 585 to 735 with a 25 pixel knob, as on the play panel.
constexpr int sliderLeft = 585, sliderWidth = 150, knobWidth = 25;

struct Read {
    settings::Settings values;
    int knob = -1;
};

settings::VolumeKnob knobFor(Read& read) {
    return {sliderLeft, sliderWidth, knobWidth, [&read](int left) { read.knob = left; }};
}

// The settings as the game reads them at start: from the file as it is, or from its text.
Read readSettings(const fs::path& datei) {
    Read read;
    settings::resetState();
    settings::einstlad(datei, knobFor(read));
    read.values = settings::state();
    return read;
}
Read readSettings(std::string_view text) {
    Read read;
    settings::resetState();
    settings::readEinst(settings::IniFile(text), knobFor(read));
    read.values = settings::state();
    return read;
}

bool sameSettings(const settings::Settings& a, const settings::Settings& b) {
    return a.grsse == b.grsse && a.zeit == b.zeit && a.blitz == b.blitz && a.joker == b.joker && a.rad == b.rad &&
           a.lampe == b.lampe && a.wanderer == b.wanderer && a.uhrda == b.uhrda && a.ton == b.ton && a.musik == b.musik;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile file;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    file.put(text);

    // The first read takes the text itself, the file is stored and read again on disk.
    const Read first = readSettings(text);
    check(oneOf(first.values.grsse, {8, 9, 10}));
    check(oneOf(first.values.zeit, {10, 15, 20}));
    check(first.knob >= sliderLeft && first.knob <= sliderLeft + sliderWidth - knobWidth);

    settings::einstspeich(file.path(), first.knob);
    const std::string stored = file.bytes();
    checkOnlySettingsChanged(text, stored);

    const Read again = readSettings(file.path());
    check(again.knob == first.knob);
    check(sameSettings(again.values, first.values));
    return 0;
}
