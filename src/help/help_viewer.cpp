#include "help/help_viewer.h"

#include <algorithm>

#include "help/help_text.h"
#include "main_window/main_panels.h"
#include "platform/translation.h"
#include "ui/application.h"

TForm5* Form5 = nullptr;

namespace {

constexpr int clientWidth = 940;
constexpr int clientHeight = 600;
constexpr int border = 6;   // the frame's two bevels of 3 pixels
constexpr int brt = 19;     // width of the scroll bar
constexpr int schritt = 2;  // thumb travel per step of the automatic scrolling
constexpr int gesch = 10;   // its period in milliseconds
constexpr int titleHeight = 41;

ui::Font textFont() { return ui::Font::pixels("Courier New", 19, true, ui::rgb(0, 0, 100)); }

// One of the three small panels of the scroll bar, covered by its picture.
void barPanel(ui::Panel& panel, ui::Image& face, ui::Control& parent, const char* name, ui::Color color,
              const char* faceName, const char* resource) {
    panel.setParent(&parent);
    panel.name = name;
    panel.color = color;
    panel.setSize(brt, 20);
    panel.cursor = pointer::clickable;
    designImage(face, panel, faceName, resource);
    face.stretch = true;
    face.autoSize = false;
    face.setBounds(0, 0, brt, 20);
}

}  // namespace

TForm5::TForm5() {
    name = "Form5";
    borderless = true;
    // It lies beside the menu over the full-screen main window and belongs to it.
    owner = mainWindowIfBuilt();
    setCaption(platform::tr("ZELMO - Hilfe"));
    onClose = [this] { releasePanel(*this); };
    color = ui::colors::black;
    keyPreview = true;
    cursor = pointer::panel;
    Form5 = this;
    FormCreate();
}

TForm5::~TForm5() {
    if (Form5 == this) Form5 = nullptr;
}

void TForm5::FormCreate() {
    setSize(clientWidth, clientHeight);
    hide();

    Panel1.setParent(this);
    Panel1.name = "Panel1";
    Panel1.setBounds(0, 0, clientWidth, clientHeight);
    Panel1.color = ui::colors::black;
    Panel1.bevelOuter = 1;
    Panel1.bevelInner = 2;
    Panel1.bevelWidth = 3;

    Panel2.setParent(&Panel1);
    Panel2.name = "Panel2";
    Panel2.setBounds(border, border, clientWidth - 2 * border, titleHeight);
    Panel2.color = ui::rgb(128, 128, 255);
    Panel2.cursor = pointer::clickable;
    designImage(Image1, Panel2, "Image1", "TFORM5.Image1");
    Image1.transparent = true;
    Image1.setPosition(Panel2.width() - 25 - 7, 7);
    Image1.cursor = pointer::clickable;

    const int barLeft = clientWidth - brt - border;
    const int below = border + titleHeight;
    Image2.setParent(&Panel1);
    Image2.name = "Image2";
    Image2.autoSize = false;
    Image2.picture().setSize(brt, clientHeight - border - below);
    Image2.picture().canvas().brush = ui::Brush{ui::rgb(204, 204, 255), false};
    Image2.picture().canvas().fillRect(Image2.picture().bounds());
    Image2.setBounds(barLeft, below, brt, clientHeight - border - below);
    Image2.cursor = pointer::clickable;

    Memo1.setParent(&Panel1);
    Memo1.name = "Memo1";
    Memo1.setBounds(border, below, barLeft - border, clientHeight - border - below);
    Memo1.color = ui::rgb(222, 231, 254);
    Memo1.font = textFont();
    Memo1.lines = helpText();
    Memo1.cursor = pointer::panel;

    barPanel(oben, Image4, Panel1, "oben", ui::colors::yellow, "Image4", "TFORM5.Image4");
    oben.setPosition(barLeft, below);
    barPanel(unten, Image5, Panel1, "unten", ui::colors::yellow, "Image5", "TFORM5.Image5");
    unten.setPosition(barLeft, clientHeight - 20 - border);
    barPanel(lfr, Image3, Panel1, "lfr", ui::colors::red, "Image3", "TFORM5.Image3");
    lfr.setPosition(barLeft, T0);

    onShow = [this] { FormShow(); };
    onKeyDown = [this](int& key, ui::ShiftState s) { FormKeyDown(key, s); };
    onKeyUp = [this](int& key, ui::ShiftState s) { FormKeyUp(key, s); };
    onMouseWheel = [this](int delta, ui::ShiftState, int, int) { return FormMouseWheel(delta); };
    Panel2.onMouseDown = [this](ui::MouseButton b, ui::ShiftState, int, int) { Panel2MouseDown(b); };
    Image1.onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { Image1MouseDown(); };
    Image1.onMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { Image1MouseUp(); };
    Image2.onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int y) { Image2MouseDown(y); };
    for (ui::Control* c : {static_cast<ui::Control*>(&oben), static_cast<ui::Control*>(&Image4)})
        c->onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { obenMouseDown(); };
    for (ui::Control* c : {static_cast<ui::Control*>(&unten), static_cast<ui::Control*>(&Image5)})
        c->onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { untenMouseDown(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&oben, &Image4, &unten, &Image5})
        c->onMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { untenMouseUp(); };
    // The thumb and its picture lie on each other at (0, 0): the same positions reach both.
    for (ui::Control* c : {static_cast<ui::Control*>(&lfr), static_cast<ui::Control*>(&Image3)}) {
        c->onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int y) { lfrMouseDown(y); };
        c->onMouseMove = [this](ui::ShiftState, int, int y) { lfrMouseMove(y); };
        c->onMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { lfrMouseUp(); };
    }
    Timer1.setOnTimer([this] { Timer1Timer(); });
    Memo1.onEnter = [this] { Memo1Enter(); };
    Memo1.onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { Memo1Enter(); };
    Memo1.onMouseMove = [this](ui::ShiftState, int, int) { Memo1Enter(); };
}

void TForm5::ziel(int t) {
    lfr.setTop(std::clamp(t, T0, T1));
    stelle();
}

void TForm5::stelle() { Memo1.setTopLine((lfr.top() - T0) / pixelsPerLine); }

void TForm5::FormShow() {
    focus(&Panel2);
    ziel(0);
}

void TForm5::FormKeyDown(int& key, ui::ShiftState shift) {
    // Alt+F4 closes only the viewer, on its release; the press must not reach the program.
    if (key == ui::key::f4 && (shift & ui::shiftAlt)) key = 0;
    // The keys scroll as the bar does, through the thumb: a line, a page of the lines in sight (less
    // one, which stays in sight for the eye to hold on to), or to either end.
    const int page = (Memo1.height() / Memo1.lineHeight() - 1) * pixelsPerLine;
    switch (key) {
    case ui::key::up: ziel(lfr.top() - pixelsPerLine); break;
    case ui::key::down: ziel(lfr.top() + pixelsPerLine); break;
    case ui::key::pageUp: ziel(lfr.top() - page); break;
    case ui::key::pageDown: ziel(lfr.top() + page); break;
    case ui::key::home: ziel(T0); break;
    case ui::key::end: ziel(T1); break;
    default: return;
    }
    key = 0;
}

void TForm5::FormKeyUp(int& key, ui::ShiftState shift) {
    if (key == ui::key::escape || (key == ui::key::f4 && (shift & ui::shiftAlt))) close();
}

bool TForm5::FormMouseWheel(int delta) {
    ziel(lfr.top() + (delta > 0 ? -pixelsPerLine : pixelsPerLine));
    return true;
}

void TForm5::Panel2MouseDown(ui::MouseButton button) {
    if (button == ui::MouseButton::left) beginDrag();
}

void TForm5::Image1MouseDown() { Image1.setPosition(Image1.left() + 1, Image1.top() + 1); }

void TForm5::Image1MouseUp() {
    Image1.setPosition(Image1.left() - 1, Image1.top() - 1);
    ui::app().processMessages();
    ui::app().sleep(110);  // the released button stays in sight for a moment
    close();
}

void TForm5::Image2MouseDown(int y) {
    const int pointer = Image2.top() + y;
    ziel(pointer - 10);  // the thumb's middle under the pointer, where the limits allow
    // The drag goes on from here as if the thumb itself had been pressed.
    setCapture(&lfr);
    schiebung = true;
    punkt = pointer - lfr.top();
}

void TForm5::arrowPressed(int step) {
    richtung = step;
    Timer1.setInterval(gesch);
    Timer1Timer();
}

void TForm5::obenMouseDown() { arrowPressed(-schritt); }
void TForm5::untenMouseDown() { arrowPressed(schritt); }
void TForm5::untenMouseUp() { Timer1.setInterval(0); }
void TForm5::Timer1Timer() { ziel(lfr.top() + richtung); }

void TForm5::lfrMouseDown(int y) {
    schiebung = true;
    punkt = y;
}

void TForm5::lfrMouseMove(int y) {
    if (!schiebung) return;
    ziel(lfr.top() - punkt + y);
}

void TForm5::lfrMouseUp() {
    releaseCapture();
    schiebung = false;
}

void TForm5::Memo1Enter() { focus(&Panel2); }

namespace {

// Beside the menu, at the start of the text.
void placeAtStart(TForm5& v) {
    const MainPanels& f = MainPanels::current();
    v.setPosition((f.mainForm.width() - v.width()) / 2, f.Panel1.top());
    v.lfr.setTop(TForm5::T0);
    v.ziel(0);
}

}  // namespace

void openHelpViewer() {
    placeAtStart(*Form5);
    Form5->show();
}

void runHelpViewer() {
    placeAtStart(*Form5);
    Form5->showModal();
}

bool helpViewerShown() { return Form5 && Form5->visible(); }

void closeHelpViewer() {
    if (helpViewerShown()) Form5->close();
}
