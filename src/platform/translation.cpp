#include "platform/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/paths.h"

namespace platform {

void chooseLanguage(const std::filesystem::path& catalogues) {
    // In the C locale gettext does not look at LANGUAGE at all.
    if (std::setlocale(LC_MESSAGES, "") == nullptr) std::setlocale(LC_MESSAGES, "C.UTF-8");
    bindtextdomain(textDomain, catalogues.c_str());
    // Our texts are UTF-8 whatever the locale's character set.
    bind_textdomain_codeset(textDomain, "UTF-8");
}

std::filesystem::path catalogueFolder() {
    std::error_code ignored;
    std::filesystem::path beside = programFolder() / "locale";
    if (std::filesystem::is_directory(beside, ignored)) return beside;
    return ZELMO_LOCALEDIR;
}

const char* tr(const char* german) { return dgettext(textDomain, german); }

const char* trPlural(const char* one, const char* many, unsigned long n) { return dngettext(textDomain, one, many, n); }

std::string trFormat(const char* german, ...) {
    const char* format = tr(german);
    va_list args;
    va_start(args, german);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

std::string language() {
    // The catalogue's header is its translation of the empty text; without a catalogue it stays empty.
    const std::string_view header = dgettext(textDomain, "");
    constexpr std::string_view field = "Language: ";
    const std::size_t at = header.find(field);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + field.size();
    return std::string(header.substr(from, header.find('\n', from) - from));
}

}  // namespace platform
