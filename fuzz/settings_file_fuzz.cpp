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

private:
    fs::path folder_;
    fs::path path_;
};

// The file's lines with their ends one after the other, split as the profile format splits them.
// The next CR and LF are each looked for again only once passed.
class LinesOf {
public:
    explicit LinesOf(std::string_view text) : text_(text), cr_(text.find('\r')), lf_(text.find('\n')) {}

    bool done() const { return start_ >= text_.size(); }

    std::string_view next() {
        if (cr_ < start_) cr_ = text_.find('\r', start_);
        if (lf_ < start_) lf_ = text_.find('\n', start_);
        std::size_t stop = std::min(cr_, lf_);
        if (stop == std::string_view::npos)
            stop = text_.size();
        else
            stop += stop == cr_ && lf_ == cr_ + 1 ? 2 : 1;
        const std::string_view line = text_.substr(start_, stop - start_);
        start_ = stop;
        return line;
    }

private:
    std::string_view text_;
    std::size_t start_ = 0, cr_, lf_;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a name is `lower` in any case of its ASCII letters.
bool isName(std::string_view name, std::string_view lower) {
    if (name.size() != lower.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (lowerCase(name[i]) != lower[i]) return false;
    }
    return true;
}

// The keys the settings store in section "einst".
constexpr std::array<std::string_view, 12> einstKeys = {"track", "grsse", "zeit",     "blitz", "joker", "lampe",
                                                        "rad",   "uhr",   "wanderer", "ton",   "musik", "farbhilfe"};
constexpr std::size_t noKey = einstKeys.size();

// The settings key a line sets, as its index in einstKeys; noKey for any other line.
std::size_t einstKeyOf(std::string_view line) {
    const std::string_view t = trimmed(line);
    const std::size_t equals = t.find('=');
    if (equals == std::string_view::npos || t.front() == ';' || t.front() == '#' || t.front() == '[') return noKey;
    const std::string_view key = trimmed(t.substr(0, equals));
    std::size_t k = 0;
    while (k < noKey && !isName(key, einstKeys[k])) ++k;
    return k;
}

// For a header line whether it opens section "einst" (a broken header ends a section too, and
// opens none); nothing for a line that is no header.
std::optional<bool> opensEinst(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const std::size_t close = t.find(']');
    return close != std::string_view::npos && isName(trimmed(t.substr(1, close - 1)), "einst");
}

// Storing may replace a settings key of section "einst" (each key once, the first of its name),
// may add settings keys and the section's header, and nothing else: every line of the old file
// that it did not replace is in the new file, byte for byte and in the same order. A settings key
// is added only while no section "einst" holds it, so a line of the same key in the new file
// where an old one stood is that line replaced.
void checkOnlySettingsChanged(std::string_view before, std::string_view after) {
    LinesOf old(before), now(after);
    std::array<bool, noKey> replaced{};
    bool inEinst = false;
    auto added = [&](std::string_view line) { return opensEinst(line).value_or(false) || einstKeyOf(line) != noKey; };
    while (!old.done()) {
        const std::string_view line = old.next();
        const bool last = old.done();
        if (const std::optional<bool> einst = opensEinst(line)) inEinst = *einst;
        const std::size_t key = inEinst ? einstKeyOf(line) : noKey;
        const bool replaceable = key != noKey && !replaced[key];
        // The last line, if it had no end, gets one when something is added after it.
        auto endAdded = [&](std::string_view now) {
            const std::string_view end = now.substr(std::min(line.size(), now.size()));
            return last && now.substr(0, line.size()) == line && (end == "\n" || end == "\r\n" || end == "\r");
        };
        for (;;) {
            check(!now.done());
            const std::string_view next = now.next();
            if (next == line || endAdded(next)) break;
            if (replaceable && einstKeyOf(next) == key) {
                replaced[key] = true;
                break;
            }
            // Lines the store added come before the next old line.
            check(added(next));
        }
    }
    while (!now.done()) check(added(now.next()));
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

// The settings as the game reads them at start from the data file.
Read readSettings(const settings::IniFile& datei) {
    Read read;
    settings::resetState();
    settings::readEinst(datei, knobFor(read));
    read.values = settings::state();
    return read;
}

bool sameSettings(const settings::Settings& a, const settings::Settings& b) {
    return a.grsse == b.grsse && a.zeit == b.zeit && a.blitz == b.blitz && a.joker == b.joker && a.rad == b.rad &&
           a.lampe == b.lampe && a.wanderer == b.wanderer && a.uhrda == b.uhrda && a.ton == b.ton &&
           a.musik == b.musik && a.farbhilfe == b.farbhilfe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile file;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    file.put(text);

    // The first read takes the text itself, whose lines are all of it; the file is stored on disk
    // and read from there again, and its text then is the file's bytes as they are.
    const settings::IniFile original(std::string{text});
    check(original.text() == text);
    const Read first = readSettings(original);
    check(oneOf(first.values.grsse, {8, 9, 10}));
    check(oneOf(first.values.zeit, {10, 15, 20}));
    check(first.knob >= sliderLeft && first.knob <= sliderLeft + sliderWidth - knobWidth);

    settings::einstspeich(file.path(), first.knob);
    const settings::IniFile stored = settings::IniFile::read(file.path());
    checkOnlySettingsChanged(text, stored.text());

    const Read again = readSettings(stored);
    check(again.knob == first.knob);
    check(sameSettings(again.values, first.values));
    return 0;
}
