// Feeds the best-list reader stored values of every kind. Mutated digits rarely keep a matching
// checksum, so the input says for each place what to store and this harness enciphers it and
// computes its checksum, the way the game stores a row; the reader then sees arbitrary rows,
// records and cipher texts behind valid checksums as well as broken ones.
//
// The input holds one line per place, 1 to 10 (lines end with LF or CR), each led by what it is:
//   r<row text>     the row as the game stores it: it must read back as stored
//   b<row text>     the same with one checksum digit changed: the whole list reads as damaged
//   p<record text>  a record of any form, enciphered with the place's key
//   c<cipher text>  any digits (or not) behind a checksum that matches them
//   v<value>        stored as it is
//   anything else   nothing stored for the place
// Whatever is stored, reading must not crash, the list is damaged exactly when a stored checksum
// does not match, and every row reads as a full row or an empty place with the score it shows.
// Rows of any text are stored as the game's writing stores each place, so every row of the limit
// must read back as it can be stored.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "rules/bestlist_cipher.h"
#include "rules/bestlist_rows.h"
#include "rules/ini_file.h"
#include "rules/utf8_text.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

constexpr int keit = 1;
constexpr std::string_view section = "K01";

std::string keyName(int place) { return (place < 10 ? "X0" : "X") + std::to_string(place); }

// The keys of places 1 to 10: numbers of one to six digits, as the game's are.
constexpr std::array<int, rules::places> keyNumbers = {58210, 7, 999999, 123456, 40, 31415, 271828, 1, 86420, 500};

const std::array<std::string, rules::places>& placeKeys() {
    static const std::array<std::string, rules::places> keys = [] {
        std::array<std::string, rules::places> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::to_string(keyNumbers[i]);
        return texts;
    }();
    return keys;
}

rules::KeyStream keyStream() {
    return [next = std::size_t{0}]() mutable { return keyNumbers[next++ % keyNumbers.size()]; };
}

std::string withChecksum(const std::string& cipherText) { return rules::hash(cipherText) + cipherText; }

struct Place {
    char kind = '-';
    std::string_view text;  // what follows the kind
};

std::vector<Place> placesFrom(std::string_view input) {
    std::vector<Place> places;
    std::size_t start = 0;
    while (places.size() < rules::places && start <= input.size()) {
        std::size_t stop = input.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) stop = input.size();
        const std::string_view line = input.substr(start, stop - start);
        start = stop + 1;
        if (line.empty() || std::string_view("rbpcv").find(line.front()) == std::string_view::npos) {
            places.push_back({});
        } else {
            places.push_back({line.front(), line.substr(1)});
        }
    }
    return places;
}

// The value the game stores for `row` at `place`.
std::string storedRow(int place, std::string_view row) {
    const std::string record = rules::recordText(rules::storableRow(std::string(row)));
    return withChecksum(rules::ver(record, placeKeys()[place - 1]));
}

// The section as the input describes it.
rules::IniFile storedList(const std::vector<Place>& places) {
    rules::IniFile file;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        const std::string key = keyName(place);
        const std::string_view text = places[i].text;
        switch (places[i].kind) {
        case 'r': file.set(section, key, storedRow(place, text)); break;
        case 'b': {
            std::string value = storedRow(place, text);
            value[1] = value[1] == '9' ? '0' : static_cast<char>(value[1] + 1);
            file.set(section, key, value);
            break;
        }
        case 'p': file.set(section, key, withChecksum(rules::ver(text, placeKeys()[i]))); break;
        case 'c': file.set(section, key, withChecksum(std::string(text))); break;
        case 'v': file.set(section, key, text); break;
        default: break;
        }
    }
    return file;
}

// A value is damaged when it holds something and its first five characters are not the checksum
// of the rest.
bool damaged(const std::string& value) {
    return !value.empty() && value.substr(0, 5) != rules::hash(value.substr(std::min<std::size_t>(5, value.size())));
}

void checkRows(const rules::ReadList& read) {
    for (int i = 1; i <= rules::places; ++i) {
        const std::string& row = read.rows[i - 1];
        if (read.mani) {
            check(row == rules::damagedPlaceText(i) && read.aop[i - 1] == 0);
            continue;
        }
        const std::u32string chars = rules::fromUtf8(row);
        check(chars.size() >= rules::rowLength);
        // The score is read before the row is filled with dots, which may stand in characters 4 to 8.
        const std::u32string score = chars.substr(3, 5);
        const std::u32string beforeDots = score.substr(0, score.find_last_not_of(U'\u00B7') + 1);
        check(read.aop[i - 1] == rules::integerFrom(rules::toUtf8(score)).value_or(0) ||
              read.aop[i - 1] == rules::integerFrom(rules::toUtf8(beforeDots)).value_or(0));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Place> places = placesFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    const rules::IniFile file = storedList(places);
    const rules::ReadList read = rules::readList(file, keit, keyStream());

    // Rows, records and broken rows are stored as digits, so whether their checksums match is
    // known; the other values are checked as the file holds them.
    bool anyDamaged = false;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const char kind = places[i].kind;
        anyDamaged =
            anyDamaged || kind == 'b' ||
            ((kind == 'c' || kind == 'v') && damaged(file.get(section, keyName(static_cast<int>(i) + 1)).value()));
    }
    check(read.mani == anyDamaged);
    checkRows(read);
    if (read.mani) return 0;

    // Every row the game stored reads back as it could be stored.
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i].kind != 'r') continue;
        std::u32string row = rules::fromUtf8(rules::storableRow(std::string(places[i].text)));
        if (row.size() <= 3) {
            check(read.rows[i] == rules::emptyPlaceText(static_cast<int>(i) + 1));
        } else {
            row.resize(std::max<std::size_t>(row.size(), rules::rowLength), U'\u00B7');
            check(read.rows[i] == rules::toUtf8(row));
        }
    }
    return 0;
}
