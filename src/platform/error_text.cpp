#include "platform/error_text.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/unusable.h"

namespace platform {

std::string errorText(int error) {
    switch (error) {
    case EPERM: return "Vorgang nicht erlaubt";
    case ENOENT: return "Datei oder Ordner nicht gefunden";
    case EIO: return "Ein- oder Ausgabefehler";
    case ENOMEM: return "Nicht genug Speicher";
    case EACCES: return "Keine Berechtigung";
    case EBUSY: return "Gerät oder Ressource belegt";
    case EEXIST: return "Die Datei gibt es schon";
    case EXDEV: return "Verschieben über Gerätegrenzen nicht möglich";
    case ENOTDIR: return "Kein Ordner";
    case EISDIR: return "Ist ein Ordner";
    case EINVAL: return "Ungültiges Argument";
    case ENFILE: return "Zu viele offene Dateien im System";
    case EMFILE: return "Zu viele offene Dateien";
    case ETXTBSY: return "Datei wird gerade benutzt";
    case EFBIG: return "Datei zu groß";
    case ENOSPC: return "Kein Platz auf dem Gerät";
    case EROFS: return "Dateisystem nur lesbar";
    case ENAMETOOLONG: return "Dateiname zu lang";
    case ENOTEMPTY: return "Ordner nicht leer";
    case ELOOP: return "Zu viele symbolische Verknüpfungen";
    case EDQUOT: return "Speicherkontingent erschöpft";
    default: return "Systemfehler " + std::to_string(error);
    }
}

Unusable unusableFor(std::filesystem::path path, int error) {
    // The C library's own text is English: the game never sets a locale.
    return {std::move(path), errorText(error), std::strerror(error)};
}

}  // namespace platform
