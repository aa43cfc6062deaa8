#include "game/exit_confirmation.h"

#include <string>

#include "audio/music.h"
#include "audio/sound.h"
#include "board/board_controls.h"
#include "game/game_lifecycle.h"
#include "game_state/game_state.h"
#include "main_window/main_panels.h"
#include "platform/translation.h"
#include "ui/application.h"

TForme* Forme = nullptr;

namespace {

// The two buttons of the plate, where their pressed faces lie.
constexpr ui::Rect yesArea{70, 151, 139, 174};
constexpr ui::Rect noArea{205, 151, 274, 174};

void pressedFace(ui::Image& face, TForme& window, const char* name, ui::Rect area) {
    face.setParent(&window);
    face.name = name;
    face.loadWhenShown(std::string("TFORME.") + name);
    face.setPosition(area.left, area.top);
    face.cursor = pointer::playPanel;
    // The face only shows the press; the plate under it keeps taking the mouse.
    face.enabled = false;
}

}  // namespace

TForme::TForme() {
    name = "Forme";
    borderless = true;
    // The main window covers the whole screen; the question belongs to it and stays above it.
    owner = mainWindowIfBuilt();
    setCaption(platform::tr("ZELMO - Spiel abbrechen?"));
    Forme = this;
    FormCreate();
}

TForme::~TForme() {
    if (Forme == this) Forme = nullptr;
}

void TForme::FormCreate() {
    Image1.setParent(this);
    Image1.name = "Image1";
    Image1.loadWhenShown("TFORME.Image1");
    Image1.setPosition(0, 0);
    Image1.cursor = pointer::playPanel;
    setSize(Image1.width(), Image1.height());
    cursor = pointer::playPanel;
    pressedFace(Image2, *this, "Image2", yesArea);
    pressedFace(Image3, *this, "Image3", noArea);
    Image2.hide();
    Image3.hide();

    onShow = [this] { FormShow(); };
    // The question is seen once or twice a game: its pictures are not kept between.
    onClose = [this] { releasePanel(*this); };
    onKeyUp = [this](int& key, ui::ShiftState shift) { FormKeyUp(key, shift); };
    Image1.onMouseDown = [this](ui::MouseButton b, ui::ShiftState s, int x, int y) { Image1MouseDown(b, s, x, y); };
    Image1.onMouseUp = [this](ui::MouseButton b, ui::ShiftState s, int x, int y) { Image1MouseUp(b, s, x, y); };
}

void TForme::FormShow() {
    const BoardControls& f = BoardControls::current();
    setPosition(f.feld.left() + MainPanels::current().Panel2.left() + (f.feld.width() - width()) / 2,
                f.feld.top() + MainPanels::current().Panel2.top() + (f.feld.height() - height()) / 2);
}

void TForme::Image1MouseDown(ui::MouseButton button, ui::ShiftState, int x, int y) {
    if (yesArea.contains(x, y))
        Image2.show();
    else if (noArea.contains(x, y))
        Image3.show();
    else if (button == ui::MouseButton::left)
        beginDrag();
}

void TForme::Image1MouseUp(ui::MouseButton, ui::ShiftState, int x, int y) {
    if (yesArea.contains(x, y)) {
        zuende();
    } else if (noArea.contains(x, y)) {
        Image3.hide();
        audio::sound("blub");
        nurweg = answeredNo;
        ui::app().processMessages();
        ui::app().sleep(100);  // the released button stays in sight for a moment
        close();
        game::starten();
    } else {
        // Released beside both buttons: the press is taken back.
        Image2.hide();
        Image3.hide();
    }
}

void TForme::FormKeyUp(int& key, ui::ShiftState) {
    if (key == ui::key::enter) {
        zuende();
    } else if (key == ui::key::escape) {
        nurweg = answeredNo;
        audio::sound("blub");
        close();
        game::starten();
    }
}

void TForme::zuende() {
    if (nurweg == startMode) {
        // START asked: whoever showed the window ends the game and opens the best list.
        audio::sound("blub");
        Image2.hide();
        nurweg = 0;
        close();
        return;
    }
    // ENDE or Escape asked: the game is given up and its points are lost.
    MainPanels& f = MainPanels::current();
    audio::sound("ende");
    game::timeraus();
    game::abandonGame();
    Image2.hide();
    ui::app().processMessages();
    ui::app().sleep(100);
    close();
    f.Panel1.show();
    f.Panel2.hide();
    ui::app().processMessages();
    audio::musikaus();
}

bool exitConfirmationShown() { return Forme && Forme->visible(); }
