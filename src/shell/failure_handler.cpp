#include "shell/failure_handler.h"

#include "audio/audio_state.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "audio_device/music_player.h"
#include "game/game_lifecycle.h"
#include "platform/run_state.h"
#include "platform/translation.h"
#include "shell/form1.h"
#include "shell/notice_window.h"
#include "ui/application.h"

namespace shell {

namespace {

platform::RunState<FailureState> current;

// Everything that runs or sounds stops before the notice shows.
void stopTheGame() {
    Form1->hide();
    game::stopp();
    game::timeraus();
    audio::stopSound();
    audio::musikaus();
    try {
        for (int n = 1; n <= 5; ++n) audio::player(n).close();
    } catch (...) {
        // The notice shows in any case.
    }
}

}  // namespace

FailureState& failure() { return *current; }

void abfang(const std::exception& E) {
    if (current->falsch || audio::state().nichtmehr) return;
    current->falsch = true;
    current->merkfehler = E.what();
    // The media devices report their failures with this mark; the game survives them silently.
    if (current->merkfehler.find("MCI") != std::string::npos) {
        audio::noteMediaFailure(true);
        return;
    }
    // A failure while the main window is being built leaves no window to stop.
    if (Form1) stopTheGame();
    TFormy& notice = *Formy;
    // The notice speaks for the main window, hidden behind it or not.
    notice.owner = Form1;
    notice.tell(platform::tr("Es ist leider ein unerwarteter Fehler\naufgetreten."),
                platform::tr("Das Programm wird abgebrochen"), current->merkfehler);
    notice.showModal();
    if (Form1)
        Form1->close();
    else
        ui::app().terminate();
}

}  // namespace shell
