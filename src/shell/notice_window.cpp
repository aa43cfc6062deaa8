#include "shell/notice_window.h"

#include <utility>

#include "main_window/main_panels.h"
#include "platform/translation.h"
#include "settings/save_notice.h"
#include "shell/form1.h"
#include "ui/application.h"
#include "ui/screen.h"

TFormy* Formy = nullptr;

namespace {

void button(ui::Image& image, ui::Control& parent, const char* name) {
    clickableImage(image, parent, name, (std::string("TFORMY.") + name).c_str());
    image.transparent = true;
}

void label(ui::Label& l, ui::Control& parent, const char* name, ui::Font font) {
    l.setParent(&parent);
    l.name = name;
    l.setFont(std::move(font));
    l.cursor = pointer::panel;
}

// Pressed and released look of a button of the plate.
void press(ui::Image& image, int by) { image.setPosition(image.left() + by, image.top() + by); }

void releaseAndWait(ui::Image& image) {
    press(image, -1);
    ui::app().processMessages();
    ui::app().sleep(100);  // the released button stays in sight for a moment
}

}  // namespace

TFormy::TFormy() {
    name = "Formy";
    borderless = true;
    alwaysOnTop = true;
    setCaption(platform::tr("ZELMO - Hinweis"));
    keyPreview = true;
    color = ui::colors::yellow;
    // Only the plate is seen: its yellow surroundings and corners are cut away.
    colorKey = ui::colors::yellow;
    cursor = pointer::panel;
    Formy = this;
    FormCreate();
}

TFormy::~TFormy() {
    if (Formy == this) Formy = nullptr;
}

void TFormy::FormCreate() {
    hide();
    schild.setParent(this);
    schild.name = "schild";
    schild.loadWhenShown("TFORMY.schild");
    schild.cursor = pointer::panel;
    setSize(schild.width(), schild.height());
    // Most runs never show a notice; one that showed gives its pictures back when it closes.
    onClose = [this] { releasePanel(*this); };

    button(fehler, *this, "fehler");
    fehler.setPosition(width() - 40 - 17, 17);
    button(info, *this, "info");
    info.setPosition(17, fehler.top());
    info.hide();

    label(Label1, *this, "Label1", ui::Font::pixels("Arial", 27, true, ui::rgb(128, 0, 0)));
    Label1.setCaption("ZELMO");
    Label1.setPosition((422 - Label1.width()) / 2, 30);
    label(Label2, *this, "Label2", ui::Font::pixels("Arial", 19, true, ui::colors::black));
    Label2.setCaption(platform::tr("Die Bildschirmauflösung muss\nmindestens 1000 x 720 betragen."));
    Label2.setPosition(51, 85);
    label(Label3, *this, "Label3", ui::Font::pixels("Arial", 19, true, ui::colors::black));
    Label3.setCaption(platform::tr("Das Programm wird abgebrochen"));
    Label3.setPosition(Label2.left(), 155);

    setPosition((ui::screen().width() - width()) / 2, (ui::screen().height() - height()) / 2);

    onKeyDown = [this](int& key, ui::ShiftState) { pressedHere = key; };
    onKeyUp = [this](int& key, ui::ShiftState s) { FormKeyUp(key, s); };
    const auto drag = [this](ui::MouseButton b, ui::ShiftState, int, int) { FormMouseDown(b); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{this, &schild, &Label1, &Label2, &Label3})
        c->onMouseDown = drag;
    fehler.onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { fehlerMouseDown(); };
    fehler.onMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { fehlerMouseUp(); };
    info.onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { infoMouseDown(); };
    info.onMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { infoMouseUp(); };
}

void TFormy::tell(const std::string& message, const std::string& below, const std::string& story) {
    Label2.setCaption(message);
    Label3.setCaption(below);
    detail = story;
    info.show();
}

void TFormy::FormKeyUp(int& key, ui::ShiftState) {
    // Enter closes the notice only when it was pressed while the notice was up: the Enter that
    // finished a name may bring the notice up, and its release must not take it down again unread.
    const bool pressedOnTheNotice = std::exchange(pressedHere, 0) == key;
    if (key == ui::key::escape || (key == ui::key::enter && pressedOnTheNotice)) close();
}

void TFormy::FormMouseDown(ui::MouseButton button) {
    if (button == ui::MouseButton::left) beginDrag();
}

void TFormy::fehlerMouseDown() { press(fehler, 1); }

void TFormy::fehlerMouseUp() {
    releaseAndWait(fehler);
    close();
}

void TFormy::infoMouseDown() { press(info, 1); }

void TFormy::infoMouseUp() {
    releaseAndWait(info);
    ui::messageBox("ZELMO", detail);
}

namespace shell {

void showSaveNotice(const settings::SaveNotice& n) {
    if (Formy == nullptr) return;
    TFormy& notice = *Formy;
    notice.owner = Form1;
    notice.tell(n.headline, n.reason, n.detail);
    const bool ending = ui::app().terminated();
    if (ending) ui::app().clearTermination();
    notice.showModal();
    if (ending) ui::app().terminate();
}

}  // namespace shell
