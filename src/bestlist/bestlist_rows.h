#pragma once
// The stored form of a best list (rules/bestlist_rows.h) with the keys the game uses: both
// directions seed the program's random generator with the fixed seed and draw one key per place,
// in place order, so that the generator goes on from the same state after every access.
#include "rules/bestlist_rows.h"
#include "rules/ini_file.h"

namespace bestlist {

using rules::damagedPlaceText;
using rules::emptyPlaceText;
using rules::places;
using rules::ReadList;
using rules::recordText;
using rules::rowLength;
using rules::RowTexts;
using rules::storableRow;

// The list of grade `keit` as stored in `file`.
ReadList readList(const rules::IniFile& file, int keit);
// Stores `rows` as the list of grade `keit`, replacing what `file` held for it.
void writeList(rules::IniFile& file, int keit, const RowTexts& rows);

}  // namespace bestlist
