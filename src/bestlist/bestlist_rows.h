#pragma once
// The stored form of a best list: ten places of a grade in section K01 .. K15 of the data file, each
// under key X01 .. X10 as five checksum digits followed by the enciphered record of its row text.
// Both directions seed the program's random generator with the fixed seed and draw one key per
// place, in place order.
#include <array>
#include <string>

#include "settings/ini_file.h"

namespace bestlist {

constexpr int places = 10;
// A stored row text has at most this many characters; a read row is filled up to it with dots.
constexpr int rowLength = 45;

using RowTexts = std::array<std::string, places>;  // place 1 first, UTF-8

// " 1 00000 ------------QNT-Software------------" for place 1.
std::string emptyPlaceText(int place);
// " 1 00000 Die gespeicherten Daten sind fehlerhaft" for place 1.
std::string damagedPlaceText(int place);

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

// The list of grade `keit` as stored in `file`.
ReadList readList(const settings::IniFile& file, int keit);
// Stores `rows` as the list of grade `keit`, replacing what `file` held for it.
void writeList(settings::IniFile& file, int keit, const RowTexts& rows);

}  // namespace bestlist
