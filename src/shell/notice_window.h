#pragma once
// The notice window: a pink plate with rounded corners over everything else, telling the player why
// the program ends. Its yellow background is cut away, so only the plate is seen. The info button
// shows the text of the unexpected failure being reported.
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

struct TFormy : ui::Form {
    TFormy();
    ~TFormy() override;

    ui::Image schild;     // the plate
    ui::Image fehler;     // close button
    ui::Image info;       // info button; only for an unexpected failure
    ui::Label Label1;     // "ZELMO"
    ui::Label Label2;     // the message, two lines
    ui::Label Label3;     // "Das Programm wird abgebrochen"
    std::string detail;   // what the info button shows
    int pressedHere = 0;  // the key that went down while the notice was up, until it comes up

    // The notice's text: the message, the line below it and the whole story behind the info button.
    void tell(const std::string& message, const std::string& below, const std::string& story);

    void FormCreate();
    void FormKeyUp(int& key, ui::ShiftState shift);
    void FormMouseDown(ui::MouseButton button);
    void fehlerMouseDown();
    void fehlerMouseUp();
    void infoMouseDown();
    void infoMouseUp();
};

// The one notice window while it exists.
extern TFormy* Formy;

namespace settings {
struct SaveNotice;
}

namespace shell {

// What could not be saved, in the notice window, waiting for the player also while the program
// ends; a request to end (a signal) closes it. Nothing shows without a notice window.
void showSaveNotice(const settings::SaveNotice& notice);

}  // namespace shell
