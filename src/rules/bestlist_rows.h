#pragma once
// The stored form of a best list: ten places of a grade in section K01 .. K15 of the data file, each
// under key X01 .. X10 as five checksum digits followed by the enciphered record of its row text.
// Each place has its own key, taken in place order (bestlist::readList and writeList draw them from
// the program's random generator).
#include <array>
#include <functional>
#include <string>

#include "rules/ini_file.h"
#include "rules/ranking.h"

namespace rules {

// A stored row text has at most this many characters; a read row is filled up to it with dots.
constexpr int rowLength = 45;

using RowTexts = std::array<std::string, places>;  // place 1 first, UTF-8

// " 1 00000 ------------QNT-Software------------" for place 1.
std::string emptyPlaceText(int place);
// " 1 00000 Die gespeicherten Daten sind fehlerhaft" for place 1.
std::string damagedPlaceText(int place);
// Every place empty: the list of a grade before anything was stored for it.
RowTexts emptyList();

// The row as it can be stored: a character the list cannot hold (stored_codes.h) becomes '?'; a
// row longer than 45 characters is cut to 45.
std::string storableRow(const std::string& row);
// Its length in two digits, the row, then '#' up to 45 characters.
std::string recordText(const std::string& storable);

struct ReadList {
    RowTexts rows;
    std::array<int, places> aop{};  // the places' scores, 0 for empty places and damaged lists
    bool mani = false;              // a checksum did not match: every row shows the damage
};

// The keys of the places in place order: each call gives the next place's key, a number.
using KeyStream = std::function<int()>;

// The list of grade `keit` as stored in `file`. A key is taken for each place read; reading stops
// at the first place whose checksum does not match, before taking its key.
ReadList readList(const IniFile& file, int keit, const KeyStream& nextKey);
// Stores `rows` as the list of grade `keit`, replacing what `file` held for it; takes ten keys.
void writeList(IniFile& file, int keit, const RowTexts& rows, const KeyStream& nextKey);

}  // namespace rules
