#include "shell/shutdown.h"

#include <functional>
#include <utility>

#include "audio/audio_state.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "bestlist/bestlist_file.h"
#include "game/game_lifecycle.h"
#include "game_state/game_model.h"
#include "game_state/game_state.h"
#include "platform/run_state.h"
#include "platform/screen_saver.h"
#include "settings/mouse_speed.h"
#include "settings/save_notice.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "shell/form1.h"
#include "ui/application.h"

namespace shell {

namespace {

platform::RunState<MinimiseState> minimise;

// Held for the whole run; only while the game is the active program does it hold anything off.
platform::ScreenSaverBlock& screenSaver() {
    static platform::ScreenSaverBlock block;
    return block;
}

// A failure inside a group ends only that group; nobody is told.
void guardedGroup(const std::function<void()>& group) {
    try {
        group();
    } catch (...) {
    }
}

// The best lists still kept, then the settings; what cannot be written is told.
void saveAtTheEnd(const std::filesystem::path& datei) {
    bestlist::writeUnsaved(datei);
    try {
        settings::einstspeich(datei, Form1->kopf.left());
    } catch (const settings::FileFailure& failure) {
        settings::tellSettingsNotSaved(failure, true);
    }
}

}  // namespace

void ringMouseDown() {
    ui::Image& ring = Form1->ring;
    ring.setPosition(ring.left() + 1, ring.top() + 1);
}

void ringMouseUp() {
    ui::Image& ring = Form1->ring;
    ring.setPosition(ring.left() - 1, ring.top() - 1);
    ui::app().processMessages();
    ui::app().sleep(100);  // the released button stays in sight for a moment
    minimieren();
}

void minimieren() {
    audio::sound("blub");
    minimise->resumeGame = game::model().lauf && !game::state().warten;
    game::stopp();
    ui::app().minimize();
    audio::musikaus();
}

void MyRestore() {
    ui::app().processMessages();
    ui::app().sleep(200);
    guardedGroup(audio::resumeMusic);  // the game goes on even when the music cannot
    audio::sound("blub");
    if (game::model().lauf && std::exchange(minimise->resumeGame, false)) game::starten();
}

void screenSaverFollows(bool gameActive) {
    if (gameActive)
        screenSaver().holdOff();
    else
        screenSaver().release();
}

void displayLost() {
    // Nothing can be shown any more: what could not be saved is told on standard error only.
    settings::saveNoticeShown() = nullptr;
    if (Form1) saveAtTheEnd(settings::state().datei);
    // The pointer's note stays: the server that had the changed parameters may live on (a dropped
    // forwarded session), and the next start on it gives them back.
}

void FormDestroy(const std::filesystem::path& datei) {
    audio::shuttingDown();
    guardedGroup([] {
        Form1->hide();
        screenSaverFollows(false);
        ui::app().processMessages();
        game::stopp();
        game::timeraus();
    });
    guardedGroup([&datei] { saveAtTheEnd(datei); });
    guardedGroup(audio::stopSound);
    guardedGroup(audio::musikaus);
    // The window's labels and pictures go with the window itself.
    guardedGroup(settings::restoreMouseParameters);
}

}  // namespace shell
