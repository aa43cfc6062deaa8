#include "shell/form1.h"

#include "shell/menu_keys.h"
#include "shell/title.h"

#include "audio/tracks.h"
#include "audio/volume.h"
#include "bestlist/bestlist_file.h"
#include "bestlist/bestlist_panel.h"
#include "bestlist/bestlist_rows.h"
#include "board/game_port.h"
#include "game/board_keys.h"
#include "game/exit_confirmation.h"
#include "game/function_bar.h"
#include "game/game_clock.h"
#include "game/keyboard.h"
#include "game/score.h"
#include "game/swap_buttons.h"
#include "game/undo_swap.h"
#include "main_window/window_layout.h"
#include "menu/colour_aid.h"
#include "menu/grade.h"
#include "menu/menu_display.h"
#include "platform/mouse_parameters.h"
#include "platform/paths.h"
#include "platform/pointer_note.h"
#include "settings/ini_file.h"
#include "settings/mouse_speed.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "ui/screen.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : MainPanels(static_cast<ui::Form&>(*this)),
      GameBackground(*this, *this),
      BoardControls(*this, *this),
      GameControls(*this, *this),
      MenuControls(*this, *this),
      BestListControls(*this, *this),
      AudioControls(*this, *this, Label1),
      TitleControls(*this, *this) {
    name = "Form1";
    color = ui::colors::black;
    keyPreview = true;  // the game's keys are the window's, whichever control has the focus
    Form1 = this;
    onShow = [this] { FormShow(); };
    // Keys go to the title until it has opened the menu, then to the menu's own keys and the game's.
    onKeyDown = [](int& key, ui::ShiftState shift) {
        if (!shell::titleKeyDown() && !shell::menuKeyDown(key, shift)) game::FormKeyDown(key, shift);
    };
    onKeyUp = [](int& key, ui::ShiftState shift) {
        if (!shell::titleKeyUp() && !shell::menuKeyUp(key, shift)) game::FormKeyUp(key, shift);
    };
    // The player has taken the mouse again: the keyboard's frame goes.
    feld.onMouseMove = [](ui::ShiftState, int, int) { game::hideBoardCursor(); };
    board::gamePort() = {.stoneAccepted = game::showStoneAccepted,
                         .undoChanged = game::showUndo,
                         .mpunkte = game::mpunkte,
                         .nozur = game::nozur,
                         .exitConfirmationShown = exitConfirmationShown};
    hig.onMouseDown = game::higMouseDown;
    hig.onMouseUp = game::higMouseUp;
    hig.onMouseMove = game::higMouseMove;
    FormCreate();
    shell::hideMenuFocusOnMouseMove();
}

TForm1::~TForm1() {
    // A test may build the next window before this one goes; the port is then the new window's.
    if (Form1 == this) board::gamePort() = {};
    if (Form1 == this) Form1 = nullptr;
}

namespace {

void registerPointers() {
    ui::screen().registerCursor(pointer::clickable, "CU1");
    ui::screen().registerCursor(pointer::panel, "CU2");
    ui::screen().registerCursor(pointer::playPanel, "CU3");
}

// The mouse parameters found at start; the menu's mouse speed changes the system's, and they are
// given back when the game ends. A run that was killed before it could give them back left a note
// of the user's own: they go back first, or the changed ones would pass for the user's from now on.
void rememberMouseParameters() {
    if (const auto left = platform::pointerLeftByEndedRun()) settings::mousePort().restore(*left);
    const std::optional<platform::PointerControl> found = platform::pointerControl();
    settings::rememberPointer(found);
    if (found) platform::notePointer(*found);
}

// The data file is chosen once: were the choice made at each access, a program folder that stops
// being writable during the run would split the player's data over two files. A write that a kill
// cut short left its half-written file beside it; it goes now.
void chooseDataFile() {
    settings::useDataFile(platform::chooseDataFile());
    settings::IniFile::removeInterruptedWrites(settings::state().datei);
}

}  // namespace

void TForm1::FormCreate() {
    registerPointers();
    cursor = ui::cursor::none;  // no pointer while the title runs
    setBounds(0, 0, ui::screen().width(), ui::screen().height());
    fullScreen = true;
    const int w = width(), h = height();
    placeTitleLetters();
    schieber.setLeft(585);  // before the settings: the knob's stored place is measured from it
    platform::removeOldTrackFolders();
    audio::assignTracks();
    rememberMouseParameters();
    chooseDataFile();

    placeMenuPanel();
    placePlayPanel();
    game::loadDigitStrips();

    Panel3.setBounds(0, 0, w, h);
    Panel3.color = ui::colors::black;
    placeBestListPanel();

    grzeig.setPosition(1000 - 222, 65);
    minzeig.setPosition(1000 - 222, 20);

    readSettings();

    Timer3.setOnTimer(game::Timer3Timer);
    menu::makeschwier();
    menu::setgross();
    menu::setzeit();
    menu::setmusik();
    menu::setmaus();
    menu::setset();
    menu::showColourAid();
}

// The five letters of the title's name, centred as one word of 576 pixels.
void TForm1::placeTitleLetters() {
    shell::TitleState& l = shell::title();
    const int a = (width() - 576) / 2;
    l.zelst = {0, a, a + 120, a + 242, a + 332, a + 437};
    l.zelmoz = 1;
}

void TForm1::placeMenuPanel() {
    Panel1.setBounds((width() - 680) / 2, (height() - 585) / 2, 680, 585);
    Panel1.color = ui::colors::black;
    // Sounds and special stones along the bottom, the dials between them and the top row; 114 is
    // the chart's lower edge where it was designed, before it moved to the top.
    stille.setPosition(0, 585 - stille.height());
    gross.setPosition(0, 114 + (585 - gross.height() - zeitb.height() - schwier.height()) / 2);
    zeitb.setPosition(680 - zeitb.width(), gross.top());
    schwierig.setPosition(680 - schwierig.width(), stille.top());
    maus.setPosition(680 - maus.width(), 0);
    punkt4.setTop(maus.top() + 33);
    schwier.setPosition(0, 0);
    schwier.picture().canvas().pen.color = ui::rgb(0, 255, 0);  // the chart's line
    Label5.setPosition(schwier.left() + 15, schwier.top() + 17);
    // NEU above and ENDE below the help button in the middle of the menu.
    const int frageTop = (585 - 55) / 2 - 15;
    ende.setPosition((680 - 133) / 2, frageTop + 55 + 20);
    ende2.setPosition(ende.left() + endeFace.x, ende.top() + endeFace.y);
    neu.setPosition((680 - 133) / 2, frageTop - 25 - 62);
    neu2.setPosition(neu.left() + neuFace.x, neu.top() + neuFace.y);
    // The wall clock switch at the top in the middle, its marks on its face.
    fuhr.setPosition((680 - 106) / 2, 0);
    haken.setPosition(fuhr.left() + 40, fuhr.top() + 29);
    nein.setPosition(haken.left() + 1, haken.top() + 1);
    // The colour aid's switch under ENDE, between the plates of the bottom row.
    farbe.setPosition((680 - farbe.width()) / 2, ende.bottom() + 6);
}

void TForm1::placePlayPanel() {
    Panel2.setBounds((width() - 1000) / 2, (height() - 720) / 2, 1000, 720);
    composeBackground();

    const main_window::Layout& l = main_window::layout();
    eu.setPosition(l.lft + 41, l.tp - 345);
    ru.setPosition(l.lft + 41, l.tp - 407);
    gg1.setPosition(l.lft + 28, l.tp - 152);
    gg2.setPosition(gg1.left() + 36, gg1.top());
    gg3.setPosition(gg2.left() + 36, gg1.top());
    rck.setPosition(l.lft + 41, l.tp - 85);
    stein.setPosition(l.stelle.x, l.stelle.y);
}

// The header above the list, both centred together; the rows, the status line and the name box
// along the list's lines.
void TForm1::placeBestListPanel() {
    const int w = Panel3.width(), h = Panel3.height();
    Image5.setPosition((w - 416) / 2, (h - 478 - 50 - 68) / 2 - 25);
    Image4.setPosition(Image5.left(), Image5.top());
    Liste.setPosition((w - 819) / 2, Image5.bottom() + 50);
    Label4.setPosition(Liste.left() + 45, Liste.bottom() - 43);
    Label6.setTop(Label4.top());
    bestlist::l6(0);
    taste.setPosition(Liste.left() + 374, Liste.bottom() - 40);
    bestlist::showRows(*this);  // the empty list, until the first read
    for (int i = 1; i <= bestlist::places; ++i) rowLabel(i).setPosition(Liste.left() + 83, Liste.top() + 36 * i + 12);
    Edit1.setBounds(Liste.left() + 209, Edit1.top(), 510, 28);
    bestlist::edittop();
    taste2.setPosition(taste.left(), taste.top());
}

// The settings are read once every control they touch has its place.
void TForm1::readSettings() {
    settings::VolumeKnob knob{schieber.left(), schieber.width(), kopf.width(), [this](int left) {
                                  kopf.setLeft(left);
                                  audio::setvol();
                              }};
    settings::einstlad(settings::state().datei, knob);
    menu::showClockSwitch();
}

void TForm1::FormShow() {
    raise();
    bm.transparent = false;
}
