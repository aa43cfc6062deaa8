/*
 * Converts a best list between its displayed rows and the values of an ini section. Writing cuts
 * and cleans a row, frames it as a record, enciphers it and puts the checksum in front; reading
 * undoes these steps in reverse. The checksum covers the enciphered text, so it is tested before a
 * key is needed. Both directions must receive the same keys in the same order, or the rows
 * decipher to something else.
 */
#include "rules/bestlist_rows.h"

#include <cstdio>

#include "rules/bestlist_cipher.h"
#include "rules/stored_codes.h"
#include "rules/utf8_text.h"

namespace rules {

namespace {

constexpr char32_t middleDot = 0x00B7;
constexpr std::size_t checksumLength = 5;

std::string sectionName(int keit) {
    char name[16];
    std::snprintf(name, sizeof name, "K%.2d", keit);
    return name;
}

std::string keyName(int place) {
    char name[16];
    std::snprintf(name, sizeof name, "X%.2d", place);
    return name;
}

std::string placeText(int place, const char* rest) {
    char text[80];
    std::snprintf(text, sizeof text, "%2d 00000 %s", place, rest);
    return text;
}

// The number in characters `first` .. `first + count - 1`, if they are one.
std::optional<int> numberIn(const std::u32string& text, std::size_t first, std::size_t count) {
    if (first >= text.size()) return std::nullopt;
    return integerFrom(toUtf8(text.substr(first, count)));
}

// One place's row text from its stored value; empty when nothing usable is stored.
std::u32string rowFromCipher(const std::string& cipherText, const std::string& key) {
    std::u32string plain = fromUtf8(ent(cipherText, key));
    // The record's first two characters give the row's length, which separates the row from its
    // '#' filling; if they are no number, 43 is taken.
    int length = numberIn(plain, 0, 2).value_or(43);
    if (length <= 0 || plain.size() <= 2) return {};
    // substr stops at the end of the text, so a length that is too large does no harm here.
    return plain.substr(2, static_cast<std::size_t>(length));
}

}  // namespace

std::string emptyPlaceText(int place) { return placeText(place, "------------QNT-Software------------"); }

std::string damagedPlaceText(int place) { return placeText(place, "Die gespeicherten Daten sind fehlerhaft"); }

RowTexts emptyList() {
    RowTexts rows;
    for (int i = 1; i <= places; ++i) rows[i - 1] = emptyPlaceText(i);
    return rows;
}

std::string storableRow(const std::string& row) {
    std::u32string text = fromUtf8(row);
    // Counted in characters, since a cut by bytes could split a UTF-8 sequence.
    if (text.size() > rowLength) text.resize(rowLength);
    for (char32_t& c : text) {
        if (!storedCode(c)) c = U'?';
    }
    return toUtf8(text);
}

// A row of 40 characters becomes "40", the row and five '#', 47 characters in all.
std::string recordText(const std::string& storable) {
    std::size_t length = fromUtf8(storable).size();
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%.2zu", length);
    std::string record = prefix + storable;
    if (length < rowLength) record.append(rowLength - length, '#');
    return record;
}

ReadList readList(const IniFile& file, int keit, const KeyStream& nextKey) {
    ReadList list;
    const std::string section = sectionName(keit);
    for (int i = 1; i <= places; ++i) {
        // A place that was never stored reads as an empty value, passes the checksum test below
        // and ends as an empty row.
        const std::string value = file.get(section, keyName(i)).value_or("");
        const std::string checksum = value.substr(0, checksumLength);
        const std::string cipherText = value.substr(checksum.size());
        // A value shorter than five characters is all checksum with no cipher text, and so fails
        // against the five digits of hash.
        if (!checksum.empty() && checksum != hash(cipherText)) {
            list.mani = true;
            // Rows already read are overwritten too: one bad place condemns the whole list.
            for (int p = 1; p <= places; ++p) list.rows[p - 1] = damagedPlaceText(p);
            list.aop.fill(0);
            return list;
        }
        // The key is drawn even when nothing is stored here, which keeps the later places in step
        // with their keys.
        std::u32string row = rowFromCipher(cipherText, std::to_string(nextKey()));
        // The score is the five characters after the place number.
        list.aop[i - 1] = numberIn(row, 3, 5).value_or(0);
        // Too short to hold a score, which numberIn has already turned into 0.
        if (row.size() <= 3) {
            list.rows[i - 1] = emptyPlaceText(i);
        } else {
            if (row.size() < rowLength) row.append(rowLength - row.size(), middleDot);
            list.rows[i - 1] = toUtf8(row);
        }
    }
    return list;
}

void writeList(IniFile& file, int keit, const RowTexts& rows, const KeyStream& nextKey) {
    const std::string section = sectionName(keit);
    for (int i = 1; i <= places; ++i) {
        // Cleaning comes before framing, so the length prefix counts the characters actually
        // stored.
        const std::string cipherText = ver(recordText(storableRow(rows[i - 1])), std::to_string(nextKey()));
        file.set(section, keyName(i), hash(cipherText) + cipherText);
    }
}

}  // namespace rules
