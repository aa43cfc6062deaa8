#pragma once
// The words the pictures show, one set per language. The German set is the game as it was made;
// another language's pictures are drawn with its set into bitmaps/<language>/, where they keep
// the German pictures' sizes and look.
namespace art {

struct Words {
    const char* language;  // "" for German, else the folder under bitmaps/ ("en")
    // Menu buttons.
    const char* neu;
    const char* ende;
    // The function bar's captions.
    const char* start;
    const char* barEnde;
    const char* punkte;
    const char* minuten;
    const char* sekunden;
    const char* tausch;
    const char* zurueck;
    // The menu plates.
    const char* sound[4];  // silence, sounds only, music only, sounds and music
    const char* maustempo;
    const char* schwierigkeit;
    const char* uhr;
    const char* sondersteine;
    const char* groesse;
    const char* zeit;
    // The exit confirmation: its question in three lines and its answers.
    const char* frage[3];
    const char* ja;
    const char* nein;
    // The best list's heading and the splash's plea.
    const char* bestenliste;
    const char* geduld;
};

extern const Words german;
extern const Words english;

// The set the pictures being drawn use: German until main chooses another.
const Words& words();
void useWords(const Words& set);

}  // namespace art
