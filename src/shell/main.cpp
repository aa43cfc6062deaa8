// Program entry: one copy per user, a screen large enough for the game, the windows in their order,
// the splash while the music loads, the event loop, and the orderly end.
#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "game/exit_confirmation.h"
#include "help/help_viewer.h"
#include "platform/alsa_messages.h"
#include "platform/display_loss.h"
#include "platform/instance_lock.h"
#include "platform/memory.h"
#include "platform/termination_signals.h"
#include "platform/translation.h"
#include "platform/x11_errors.h"
#include "settings/save_notice.h"
#include "settings/settings.h"
#include "shell/command_line.h"
#include "shell/failure_handler.h"
#include "shell/form1.h"
#include "shell/notice_window.h"
#include "shell/shutdown.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "ui/application.h"

namespace {

// The game's windows besides the notice, in the order they are created.
struct Windows {
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForme> confirmation;
    std::unique_ptr<TForm5> help;
};

// Builds the windows, loads behind the splash and runs the event loop until the main window closes.
// Without a main window (its construction failed and was reported) nothing else is made.
Windows play(ui::Application& app) {
    Windows w;
    try {
        w.main = std::make_unique<TForm1>();
    } catch (const std::exception& e) {
        // The half-built window is gone; the failure handler must not reach for it.
        Form1 = nullptr;
        app.reportException(e);
        return w;
    }
    app.mainForm = w.main.get();
    w.confirmation = std::make_unique<TForme>();
    w.main->setCaption(shell::MyCaption);
    w.help = std::make_unique<TForm5>();
    try {
        shell::laden(std::make_unique<TFormStart>());
    } catch (const std::exception& e) {
        // A player that cannot be opened: the main window is never shown.
        ui::messageBox("ZELMO", e.what());
        return w;
    }
    w.main->show();
    shell::startTitle();
    shell::tellIfNoSaving();
    app.run();
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    platform::keepLargeBlocksApart();
    // The help and the version need nothing of what follows.
    const char* const* const args = argv;
    if (const auto status = shell::answerCommandLine({args + std::min(argc, 1), args + argc}, std::cout, std::cerr))
        return *status;
    // Before any other thread starts: they all leave these signals to the one that waits for them.
    platform::TerminationSignals signals([] { ui::app().post([] { ui::app().terminate(); }); });
    platform::silenceAlsaMessages();
    // Every window and every notice, also a second copy's, speaks the player's language.
    platform::chooseLanguage(platform::catalogueFolder());
    platform::InstanceLock mh(shell::UniqueStr);
    if (mh.heldElsewhere()) {
        shell::handOver(mh.holderNote());
        return 0;
    }
    shell::tellWhereWeRun(mh);
    ui::Application& app = ui::app();
    platform::ignoreSendsToVanishedWindows();
    if (!app.initVideo()) {
        const std::string& reason = app.videoProblem();
        std::cerr << "zelmo: no display to show the game on" << (reason.empty() ? "" : " (" + reason + ")") << '\n';
        return 1;
    }
    platform::endWhenDisplayIsLost(shell::displayLost);
    app.onException = shell::abfang;
    app.onRestore = shell::MyRestore;
    app.onMinimize = shell::minimieren;
    app.onActiveChange = shell::screenSaverFollows;
    auto notice = std::make_unique<TFormy>();
    settings::saveNoticeShown() = shell::showSaveNotice;
    Windows windows;
    if (shell::screenTooSmall())
        notice->showModal();
    else
        windows = play(app);
    mh.release();
    // The main window goes last, and with it the settings and the pointer. The notice stays until
    // then: it tells of settings that could not be written.
    windows.help.reset();
    windows.confirmation.reset();
    if (windows.main) shell::FormDestroy(settings::state().datei);
    notice.reset();
    return 0;
}
