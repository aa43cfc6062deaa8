#include "rules/ini_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rules {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// ASCII letters in lower case, every other byte as it is: a table, since names are compared and
// hashed a byte at a time.
constexpr std::array<unsigned char, 256> lowerCase = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return table;
}();

unsigned char lowered(char c) { return lowerCase[static_cast<unsigned char>(c)]; }

// Names as the file spells them, found in any case without a lowered copy of the name asked for.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        std::uint64_t h = 14695981039346656037u;  // FNV-1a over the lowered bytes
        for (char c : name) h = (h ^ lowered(c)) * 1099511628211u;
        return static_cast<std::size_t>(h);
    }
};

struct SameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (lowered(a[i]) != lowered(b[i])) return false;
        }
        return true;
    }
};

// The map's entry for `name` in any case, made with `value` when there is none.
template <typename Map, typename Value>
std::pair<typename Map::iterator, bool> addName(Map& map, std::string_view name, Value&& value) {
    auto found = map.find(name);
    if (found != map.end()) return {found, false};
    return map.emplace(name, std::forward<Value>(value));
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

// Where the next line break lies: the nearer of the next CR and the next LF, each looked for again
// only when passed, so that a file of one kind of line end is searched once, not once a line.
class LineBreaks {
public:
    explicit LineBreaks(std::string_view text) : text_(text), cr_(text.find('\r')), lf_(text.find('\n')) {}

    std::size_t from(std::size_t at) {
        if (cr_ < at) cr_ = text_.find('\r', at);
        if (lf_ < at) lf_ = text_.find('\n', at);
        return std::min(cr_, lf_);
    }

    // The line end that starts at a break.
    std::string_view endAt(std::size_t at) const {
        if (text_[at] == '\n') return "\n";
        return at + 1 < text_.size() && text_[at + 1] == '\n' ? "\r\n" : "\r";
    }

private:
    std::string_view text_;
    std::size_t cr_, lf_;
};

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

// The file's lines and their index. Everything but the text as read lives in one arena for the
// file's life, the first 16 kilobytes inside this object: building the index of a file then takes
// a few allocations instead of one for every name, and the lines and names that point into the
// texts never outlive them.
struct IniFile::Lines {
    struct Line {
        std::string_view text;
        std::string_view end;  // "\n", "\r\n", "\r", or empty for a last line without one
    };
    struct Place {
        std::size_t sectionEnd;              // index after the section's last key line, npos if none
        std::optional<std::size_t> keyLine;  // the key's line
    };
    template <typename T>
    using ByName = std::pmr::unordered_map<std::string_view, T, NameHash, SameName>;
    struct SectionIndex {
        std::size_t end;           // index after the last key line of the first section of the name
        ByName<std::size_t> keys;  // first line of each key
    };

    explicit Lines(std::string text);

    Place find(std::string_view section, std::string_view key) const;
    void indexLines();
    // Keeps the index up to date with a new line at `at`: the key's line, or with an empty key the
    // section's header. Builds it anew when the line reads as something else.
    void indexInsertedLine(std::size_t at, std::string_view section, std::string_view key);
    std::string_view newLineEnd(std::size_t before) const;
    // A copy of the parts one after the other, which stays where it is while the file lives.
    std::string_view kept(std::initializer_list<std::string_view> parts);
    void set(std::string_view section, std::string_view key, std::string_view value);

    const std::string read;  // the text as read
    std::array<std::byte, 16384> firstBlock;
    std::pmr::monotonic_buffer_resource arena{firstBlock.data(), firstBlock.size()};
    std::pmr::vector<Line> lines{&arena};
    ByName<SectionIndex> sections{&arena};
};

IniFile::Lines::Lines(std::string text) : read(std::move(text)) {
    if (read.empty()) return;
    // The breaks are counted first (a CRLF as two), so that the list of lines is made once.
    std::size_t count = 1;
    LineBreaks counted(read);
    for (std::size_t at = counted.from(0); at != std::string_view::npos; at = counted.from(at + 1)) ++count;
    lines.reserve(count);
    LineBreaks breaks(read);
    std::size_t start = 0;
    while (start < read.size()) {
        const std::size_t stop = breaks.from(start);
        if (stop == std::string_view::npos) {
            lines.push_back({std::string_view(read).substr(start), {}});
            break;
        }
        const std::string_view end = breaks.endAt(stop);
        lines.push_back({std::string_view(read).substr(start, stop - start), end});
        start = stop + end.size();
    }
    indexLines();
}

std::string_view IniFile::Lines::kept(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    char* const copy = static_cast<char*>(arena.allocate(size, 1));
    std::size_t at = 0;
    for (std::string_view part : parts) {
        std::memcpy(copy + at, part.data(), part.size());
        at += part.size();
    }
    return {copy, size};
}

void IniFile::Lines::indexLines() {
    sections.clear();
    SectionIndex* section = nullptr;  // the section the current line lies in, if anyone can ask for it
    bool inFirstSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Parsed p = parse(lines[i].text);
        if (p.kind == Parsed::Kind::header) {
            auto [place, isNew] = addName(sections, p.name, SectionIndex{i + 1, ByName<std::size_t>(&arena)});
            section = &place->second;
            inFirstSection = isNew;
        } else if (p.kind == Parsed::Kind::brokenHeader) {
            section = nullptr;
        } else if (p.kind == Parsed::Kind::entry && section) {
            addName(section->keys, p.name, i);
            // New keys go after the last key of the first section of that name, before any blank
            // lines or comments that lead to the next section.
            if (inFirstSection) section->end = i + 1;
        }
    }
}

void IniFile::Lines::indexInsertedLine(std::size_t at, std::string_view section, std::string_view key) {
    // A header always reads as one, but a key can make its line read as something else (";x" as a
    // comment, "[x" as a broken header that ends its section, a key of spaces alone as no key).
    const Parsed p = parse(lines[at].text);
    if (p.kind != (key.empty() ? Parsed::Kind::header : Parsed::Kind::entry)) {
        indexLines();
        return;
    }
    for (auto& [name, s] : sections) {
        if (s.end > at) ++s.end;
        for (auto& [k, line] : s.keys) {
            if (line >= at) ++line;
        }
    }
    // The index keeps the names as the new line spells them, in the file's own text, where they
    // stay while the names asked for may not.
    if (key.empty()) {
        addName(sections, p.name, SectionIndex{at + 1, ByName<std::size_t>(&arena)});
        return;
    }
    // A section name the file cannot hold as it was asked for leaves the key in some other section.
    auto s = sections.find(section);
    if (s == sections.end()) {
        indexLines();
        return;
    }
    s->second.end = at + 1;
    addName(s->second.keys, p.name, at);
}

IniFile::Lines::Place IniFile::Lines::find(std::string_view section, std::string_view key) const {
    auto s = sections.find(section);
    if (s == sections.end()) return {std::string::npos, std::nullopt};
    auto k = s->second.keys.find(key);
    if (k == s->second.keys.end()) return {s->second.end, std::nullopt};
    return {s->second.end, k->second};
}

// A new line ends as the file's lines do; but a bare CR before a line that starts with LF would
// join the two into one CRLF when the file is read again, and the line after would be lost.
std::string_view IniFile::Lines::newLineEnd(std::size_t before) const {
    std::string_view end = "\n";
    for (const Line& line : lines) {
        if (!line.end.empty()) {
            end = line.end;
            break;
        }
    }
    const bool nextStartsWithLf = before < lines.size() && lines[before].text.empty() && lines[before].end == "\n";
    return end == "\r" && nextStartsWithLf ? "\r\n" : end;
}

void IniFile::Lines::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view entry = kept({key, "=", value});
    Place place = find(section, key);
    if (place.keyLine) {
        // A key the index holds is a name as the file spells names, so the line reads as its key.
        lines[*place.keyLine].text = entry;
        return;
    }
    std::size_t at = place.sectionEnd;
    if (at == std::string::npos) {
        at = lines.size();
        std::string_view end = newLineEnd(at);
        if (at > 0 && lines.back().end.empty()) lines.back().end = end;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), {kept({"[", section, "]"}), end});
        indexInsertedLine(at, section, {});
        ++at;
    }
    std::string_view end = newLineEnd(at);
    // The line before the new one may be the file's last, which had no line end.
    if (lines[at - 1].end.empty()) lines[at - 1].end = end;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), {entry, end});
    indexInsertedLine(at, section, key);
}

IniFile::IniFile() : IniFile(std::string()) {}

IniFile::IniFile(std::string text) : lines_(std::make_unique<Lines>(std::move(text))) {}

IniFile::IniFile(const IniFile& other) : IniFile(other.text()) {}

IniFile& IniFile::operator=(const IniFile& other) {
    if (this != &other) *this = IniFile(other);
    return *this;
}

IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

// Spaces around names do not count: " x " asks for x, and a new line spells it "x", so that a
// padded name finds the key its line holds instead of adding one beside it.
std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
    const Lines::Place place = lines_->find(trim(section), trim(key));
    if (!place.keyLine) return std::nullopt;
    return std::string(parse(lines_->lines[*place.keyLine].text).value);
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    lines_->set(trim(section), trim(key), value);
}

std::string IniFile::text() const {
    std::size_t size = 0;
    for (const Lines::Line& line : lines_->lines) size += line.text.size() + line.end.size();
    std::string result;
    result.reserve(size);
    for (const Lines::Line& line : lines_->lines) {
        result += line.text;
        result += line.end;
    }
    return result;
}

}  // namespace rules
