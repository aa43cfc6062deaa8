/*
 * Builds the help as a flat list of lines: a fixed heading, then the paragraphs in the order of
 * their table, each translated whole, cut at its line breaks and followed by its blank lines. The
 * list is built anew on each call and returned by value, so a list handed out earlier does not
 * change with a later call. Line breaks inside the strings are the only layout; nothing here wraps
 * or measures a line, so its length is settled in the text itself.
 */
#include "help/help_text.h"

#include <string_view>

#include "platform/translation.h"

namespace {
// The paragraphs of the help after its heading, each with the blank lines that follow it. Each
// paragraph is translated as a whole, laid out by its translator for the viewer's fixed-width font:
// body lines indented by three spaces, the entries of the special stones and the points table in
// columns, at most 81 characters a line, and as many lines as the German has, so that the scroll
// bar's travel ends at the text's end.
struct Paragraph {
    // Points to text owned elsewhere, here the string literals of the table; the struct neither
    // copies nor frees it.
    const char* text;
    // Empty lines added after the paragraph, kept out of the translated text. It must not be
    // negative, because it is cast to an unsigned count when the lines are inserted. With 0 the
    // next paragraph follows directly, as "Hinweis:" does after the points table.
    int blanksAfter;
};

// Cuts text at each '\n' and appends the pieces without the break, keeping empty ones: "a\n\nb"
// gives "a", "" and "b". An empty text still gives one empty line, and a break at the very end
// would add another, which is why the paragraphs end without one. Searching by byte does not split
// umlauts, since in UTF-8 no multi-byte character contains the byte of '\n'.
void appendLines(std::vector<std::string>& lines, std::string_view text) {
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\n', from);
        // For the last piece end is npos and end - from is a huge count, which substr cuts down to
        // what is left. The piece is copied into a std::string, so the line does not depend on the
        // lifetime of text.
        lines.emplace_back(text.substr(from, end - from));
        // Tested only after the append; testing before it would lose the last line, which has no
        // break behind it.
        if (end == std::string_view::npos) return;
        // Steps over the break. After a break at the very end, from equals the size, which find
        // and substr both accept, and the next round appends an empty line and returns.
        from = end + 1;
    }
}

}  // namespace

std::vector<std::string> helpText() {
    // These six lines do not pass through tr, so they read the same in every language. No blank
    // line closes them: the first paragraph's title comes straight after the row of stars.
    std::vector<std::string> lines{
        "",
        "                                * QNT-Software *",
        "",
        "                             ***********************",
        "                             ****** Z E L M O ******",
        "                             ***********************",
    };
    // N_ only marks a text for translation; the lookup happens in the loop below. The German text
    // is all that tr receives to find a translation by, so an edit here, even to a space, has to
    // be carried over to the translations. Each underline has one '=' per character of its title,
    // 12 for "Allgemeines:". The points are plain text, not taken from the rules, so a change of
    // the scoring has to be repeated here.
    const Paragraph paragraphs[] = {
        {platform::N_("   Allgemeines:\n"
                      "   ============\n"
                      "   ZELMO ist ein reines Mausspiel, das ganz nebenbei den Umgang mit der Maus übt.\n"
                      "   Die Steine sollen so schnell wie möglich nach Farbe oder Muster aneinander-\n"
                      "   gelegt werden. Farbe und Muster der kommenden Steine bestimmt der Zufall.\n"
                      "   Nach dem Titel folgt das Menü. Dort werden per Mausklick die Spielfeldgröße,\n"
                      "   die Spieldauer, die Mausgeschwindigkeit, die Geräusche und die Musik gewählt.\n"
                      "   Außerdem lassen sich dort die fünf Sondersteine ein- und ausschalten. Jeder\n"
                      "   eingeschaltete Sonderstein kommt ab und zu an die Reihe und ändert die Regeln,\n"
                      "   solange er auf dem Spielfeld liegt:"),
         1},
        {platform::N_("   Blitz:......... Kann falsch gesetzte Steine (jedoch keine Sondersteine)\n"
                      "                   \"wegblitzen\".\n"
                      "\n"
                      "   Zeitjoker:..... Bleibt genau 90 Sekunden stehen. Alle Steine können\n"
                      "                   angelegt werden.\n"
                      "\n"
                      "   Joker:......... Alle Steine können angelegt werden. Wird bei fertigen\n"
                      "                   Reihen ebenfalls entfernt\n"
                      "\n"
                      "   Warnlampe:..... Es kann kein Stein angelegt werden. Bleibt immer stehen.\n"
                      "\n"
                      "   Wanderstein:... Vernichtet auf seinem Weg reguläre Steine."),
         1},
        {platform::N_("   Jede Änderung der Einstellungen zeigt, wie sich der Schwierigkeitsgrad\n"
                      "   zwischen 1 und 15 verändert. Voreingestellt ist Grad 3; er verspricht den\n"
                      "   meisten Spielspaß. Danach wird auf \"NEU\" geklickt: Das Spielfeld und die\n"
                      "   Funktionsleiste erscheinen. Nach einem Klick auf \"START\" wird der erste Stein\n"
                      "   angezeigt und mit einem Mausklick in das Spielfeld gesetzt. Danach erscheint\n"
                      "   der nächste Stein. Eine ganz gefüllte Reihe oder Spalte wird entfernt."),
         1},
        {platform::N_("   Die Steine müssen oben, unten, rechts und links passen, d.h. in Farbe oder\n"
                      "   Muster mit den Nachbarsteinen übereinstimmen, oder am Rand bzw. neben leeren\n"
                      "   Feldern liegen."),
         1},
        {platform::N_("   Am Ende eines Spiels darf man sich in die Bestenliste eintragen, wenn die\n"
                      "   Punktzahl nicht niedriger ist als die vorhandenen Einträge.\n"
                      "   Die Lautstärkeregelung ist von der Lautstärke des Systems abhängig."),
         1},
        {platform::N_("   Funktionsleiste:\n"
                      "   ================\n"
                      "   Hier werden die Punkte und die abgelaufene Zeit angezeigt.\n"
                      "   Ein Klick auf die Felder bei \"TAUSCH\" tauscht den Stein aus. Das geht 3 mal\n"
                      "   im Spiel, jedoch nicht, wenn ein Sonderstein gesetzt werden muss.\n"
                      "   \"ZURÜCK\" nimmt den letzten Zug zurück, jedoch nicht nach einem Sonderstein,\n"
                      "   vor einem Sonderstein oder wenn gerade eine Reihe komplett war.\n"
                      "   \"ENDE\" führt zurück zum Menü. Die Punkte gehen dabei verloren, außer wenn die\n"
                      "   Zeit abgelaufen ist. Um ein Spiel vorzeitig ohne Punktverlust zu beenden, wird\n"
                      "   auf \"Start\" geklickt. Ein Klick auf die Punkteanzeige zeigt die Bestenliste.\n"
                      "   Geräusche und Musik gibt es nur auf dem Spielfeld, nicht im Menü.\n"
                      "   Tasten: Im Menü bewegen Tab, Umschalt+Tab und die Pfeiltasten einen Rahmen;\n"
                      "   Leertaste/Enter = Klick, Links/Rechts = eine Stufe, N = NEU, E = ENDE.\n"
                      "   F1 = Hilfe (blättern mit Pfeiltasten, Bild auf/ab, Pos1, Ende), F = Farbhilfe,\n"
                      "   Esc = einen Schritt zurück. Im Spiel: P = START, Pfeiltasten = Feld wählen,\n"
                      "   Leertaste = Stein setzen, S = TAUSCH, Rücktaste = ZURÜCK, B = Bestenliste."),
         1},
        {platform::N_("   Punkte:\n"
                      "   =======\n"
                      "   Stein gesetzt..............................  +1\n"
                      "   Reihe komplett............................. +50\n"
                      "   Blitz in ein leeres Feld gesetzt...........   0\n"
                      "   Stein \"weggeblitzt\"........................  -5\n"
                      "   Zug zurückgenommen.........................  -5\n"
                      "   Stein getauscht............................  -3"),
         0},
        {platform::N_("   Hinweis:\n"
                      "   ========\n"
                      "   Symbolleisten anderer Programme, die am Bildschirmrand angedockt sind,\n"
                      "   sollten während des Spiels ausgeschaltet werden. Andernfalls können am\n"
                      "   Rand des Bildschirms merkwürdige Mauszeiger erscheinen, sobald die Maus\n"
                      "   dorthin kommt."),
         1},
        {platform::N_("                        Und nun Viel Spass mit  ZELMO !!"), 1},
    };
    for (const Paragraph& p : paragraphs) {
        appendLines(lines, platform::tr(p.text));
        // The last paragraph has a count of 1 too, so the finished list ends with an empty line.
        lines.insert(lines.end(), static_cast<std::size_t>(p.blanksAfter), std::string());
    }
    return lines;
}
