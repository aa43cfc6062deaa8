/*
 * Covers the steps around launch: handing over to a copy that already runs, leaving the display's
 * name in the lock, the screen-size test and the loading behind the splash. The loading takes
 * ownership of the splash and needs Form1 to exist by its end.
 */
#include "shell/startup.h"

#include <iostream>

#include "audio/music.h"
#include "main_window/main_panels.h"
#include "platform/window_search.h"
#include "settings/save_notice.h"
#include "settings/settings.h"
#include "shell/form1.h"
#include "ui/application.h"
#include "ui/screen.h"

namespace shell {

void handOver(const std::string& holderDisplay) {
    // An empty holder display is treated like this one, so the caption search below still runs.
    if (!holderDisplay.empty() && !platform::sameDisplay(holderDisplay, platform::displayName())) {
        std::cerr << "zelmo: already running on display " << holderDisplay << '\n';
        return;
    }
    const platform::WindowId nf = platform::findWindowByCaption(MyCaption);
    if (nf == 0) return;
    if (platform::isMinimised(nf)) platform::restoreWindow(nf);
    platform::bringToForeground(nf);
}

void tellWhereWeRun(platform::InstanceLock& lock) { lock.leaveNote(platform::displayName()); }

void tellIfNoSaving() {
    if (const auto& why = settings::state().noDatei) settings::tellNoSaving(*why);
}

bool screenTooSmall() { return ui::screen().width() < 1000 || ui::screen().height() < 720; }

void laden(std::unique_ptr<TFormStart> splash) {
    splash->setPosition((ui::screen().width() - 407) / 2, (ui::screen().height() - 149) / 2);
    splash->show();
    splash->raise();
    splash->present();
    for (int n = 1; n <= 5; ++n) {
        audio::openPlayer(audio::player(n));
        splash->gaug.setProgress(10 + 10 * n);  // 20, 30, 40, 50, 60 of 60
        splash->raise();
        // Handles waiting messages between two players, as this loop otherwise keeps the thread
        // busy.
        ui::app().processMessages();
    }
    ui::app().sleep(500);
    // Destroying the splash here also resets FormStart, through its destructor.
    splash.reset();
    Form1->alwaysOnTop = false;
    releaseFreedMemory();
}

}  // namespace shell
