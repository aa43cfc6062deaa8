#pragma once
// The game speaks German as it was made; other languages come from gettext catalogues (po/), each
// text looked up by its German original. The locale's message language chooses (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as gettext reads them); C, POSIX and every language without a catalogue keep
// the German texts and pictures.
#include <filesystem>
#include <string>

namespace platform {

// The catalogues' text domain.
inline constexpr const char* textDomain = "zelmo";

// Chooses the language for the rest of the run from the locale's message category only: numbers,
// dates and the stored files stay as they are in every language. A locale that is not installed
// counts as C.UTF-8, so that LANGUAGE still chooses. The catalogues are looked for in `catalogues`.
void chooseLanguage(const std::filesystem::path& catalogues);
// Where the catalogues of this program are: "locale" beside a program run from its build folder or
// a portable copy that carries one, else the installed share/locale.
std::filesystem::path catalogueFolder();

// The text in the chosen language; the German original where the catalogue has none.
const char* tr(const char* german);
// The German singular `one` or plural `many` for the number n, in the chosen language.
const char* trPlural(const char* one, const char* many, unsigned long n);
// Marks a German text for the catalogue where it is translated later, by tr().
constexpr const char* N_(const char* german) { return german; }
// tr(german) with its printf conversions filled in.
[[gnu::format(printf, 1, 2)]] std::string trFormat(const char* german, ...);

// The chosen catalogue's language ("en"), empty for German: it names the set of pictures with words.
std::string language();

}  // namespace platform
