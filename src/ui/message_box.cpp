// The standard message box: a window of its own with the text and an OK button. It waits in the
// application's loop like every other modal window, not in a loop of SDL's, so whatever ends the
// program (its failure handler, a signal from the session) ends the box too.
#include <algorithm>
#include <iostream>

#include "application.h"
#include "controls.h"
#include "form.h"
#include "screen.h"
#include "window_internal.h"

namespace ui {

namespace {

constexpr Color face = rgb(240, 240, 240);
constexpr int margin = 20;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 23;

class MessageBox : public Form {
public:
    MessageBox(const std::string& caption, const std::string& text) {
        name = "MessageBox";
        setCaption(caption);
        borderless = false;  // the caption shows in the window manager's title bar
        alwaysOnTop = true;  // above the window that asks, even one that stays on top of all others
        owner = modalForm() ? modalForm() : app().mainForm;  // a dialog of the window that asks
        keyPreview = true;
        color = face;
        message.setParent(this);
        message.setFont(Font::points("Arial", 10));
        message.setCaption(text);
        button.setParent(this);
        button.color = face;
        button.bevelOuter = 1;
        ok.setParent(&button);
        ok.setFont(Font::points("Arial", 10));
        ok.setCaption("OK");

        const int w = std::max(message.width() + 2 * margin, buttonWidth + 2 * margin);
        const int h = margin + message.height() + margin + buttonHeight + margin / 2;
        setBounds((screen().width() - w) / 2, (screen().height() - h) / 2, w, h);
        message.setPosition(margin, margin);
        button.setBounds((w - buttonWidth) / 2, h - margin / 2 - buttonHeight, buttonWidth, buttonHeight);
        ok.setPosition((buttonWidth - ok.width()) / 2, (buttonHeight - ok.height()) / 2);
        button.onClick = ok.onClick = [this] { close(); };
        onKeyDown = [this](int& k, ShiftState) {
            if (k == key::enter || k == key::escape || k == key::space) close();
        };
    }

private:
    Label message;
    Panel button;
    Label ok;
};

}  // namespace

void messageBox(const std::string& caption, const std::string& text) {
    if (!app().hasVideo() || app().terminated()) {
        std::cerr << caption << ": " << text << '\n';
        return;
    }
    MessageBox box(caption, text);
    box.showModal();
}

}  // namespace ui
