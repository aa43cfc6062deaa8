/*
 * Turns errno values into translated reasons for the player, and pairs such a reason with a path
 * and the C library's own wording in an Unusable.
 */
#include "platform/error_text.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/unusable.h"

#include "platform/translation.h"

namespace platform {

std::string errorText(int error) {
    switch (error) {
    case EPERM: return tr("Vorgang nicht erlaubt");
    case ENOENT: return tr("Datei oder Ordner nicht gefunden");
    case EIO: return tr("Ein- oder Ausgabefehler");
    case ENOMEM: return tr("Nicht genug Speicher");
    case EACCES: return tr("Keine Berechtigung");
    case EBUSY: return tr("Gerät oder Ressource belegt");
    case EEXIST: return tr("Die Datei gibt es schon");
    case EXDEV: return tr("Verschieben über Gerätegrenzen nicht möglich");
    case ENOTDIR: return tr("Kein Ordner");
    case EISDIR: return tr("Ist ein Ordner");
    case EINVAL: return tr("Ungültiges Argument");
    case ENFILE: return tr("Zu viele offene Dateien im System");
    case EMFILE: return tr("Zu viele offene Dateien");
    case ETXTBSY: return tr("Datei wird gerade benutzt");
    case EFBIG: return tr("Datei zu groß");
    case ENOSPC: return tr("Kein Platz auf dem Gerät");
    case EROFS: return tr("Dateisystem nur lesbar");
    case ENAMETOOLONG: return tr("Dateiname zu lang");
    case ENOTEMPTY: return tr("Ordner nicht leer");
    case ELOOP: return tr("Zu viele symbolische Verknüpfungen");
    case EDQUOT: return tr("Speicherkontingent erschöpft");
    // A value without a case keeps its number in the text, so EPIPE, 32 on Linux, can still be
    // told apart; 0 lands here too.
    default: return trFormat("Systemfehler %d", error);
    }
}

// Callers may pass errno itself: it is copied into the parameter on the call, so nothing that runs
// in here can change the value both texts are made from.
Unusable unusableFor(std::filesystem::path path, int error) {
    // The C library's own text is English: the game never sets a locale.
    return {std::move(path), errorText(error), std::strerror(error)};
}

}  // namespace platform
