#pragma once
// The application object: the event loop, the clock, the timers, the failure and restore handlers.
// Everything runs on the one UI thread; post() is the only entry from other threads.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock.h"

namespace ui {

class Form;
class Timer;

class Application {
public:
    // The one application of the process. Headless (no SDL video) until initVideo() succeeds.
    static Application& instance();

    // Opens SDL video (and the event queue). Returns false when no display can be used: SDL finds
    // none, or only one that shows nothing and that SDL_VIDEODRIVER did not ask for (tests ask for
    // "dummy"). The toolkit then works headless: forms are composed but never shown on a screen.
    bool initVideo();
    bool hasVideo() const { return video_; }
    // SDL's reason when it found no display at all; empty otherwise.
    const std::string& videoProblem() const { return videoProblem_; }

    // Replaces the clock (tests pass a VirtualClock); nullptr restores the real one.
    void setClock(Clock* clock);
    Clock& clock() const { return *clock_; }
    std::uint64_t tickCount() const { return clock_->now(); }

    // Handles every pending event once: input, due timer ticks, window changes, repaints. Called
    // inside a timer's tick it leaves the repaint to the end of the tick, or to the next wait
    // (sleep, handleMessage): a tick is shown in one present, however many steps it draws in.
    void processMessages();
    // Waits (blocking, no CPU; under the virtual clock: moves time to the next due timer) until an
    // event arrives or a timer is due, then handles what is pending. Under the virtual clock with
    // no timer running it waits a few seconds for another thread's post, then throws.
    void handleMessage();
    // Runs the loop until terminate().
    void run();
    void terminate() { terminated_ = true; }
    // The end has been asked for, but one last window must still wait for the player (a notice of
    // what could not be saved): the loop runs again until the next terminate().
    void clearTermination() { terminated_ = false; }
    bool terminated() const { return terminated_; }
    // Shows at once what has been drawn in the shown forms, before a step that keeps the thread a while.
    void presentForms();
    // Shows what has been drawn, then blocks without handling events (the virtual clock just moves on).
    void sleep(int ms);
    // Minimises the main form; the restore handler runs when it comes back.
    void minimize();
    bool minimized() const { return minimized_; }
    // One of the program's windows has the keyboard of the desktop, and it is not minimised.
    bool active() const { return active_; }

    std::function<void(const std::exception&)> onException;
    std::function<void()> onRestore;
    // Runs when the window manager minimises the main form (its task-bar button, a key of the
    // desktop): the program's own minimise is expected to follow, and may call minimize() again.
    std::function<void()> onMinimize;
    // Runs when active() changes.
    std::function<void(bool active)> onActiveChange;
    // Runs `handler` on the UI thread at the next pass of the loop; safe from any thread.
    void post(std::function<void()> handler);

    // The form whose closing ends the program, and which minimise acts on.
    Form* mainForm = nullptr;

    // Toolkit internals.
    void addTimer(Timer* t);
    void removeTimer(Timer* t);
    void addForm(Form* f);
    void removeForm(Form* f);
    const std::vector<Form*>& forms() const { return forms_; }
    void reportException(const std::exception& e);
    void restored();
    void minimizedByWindowManager();
    // A form's window got or lost the keyboard focus. active() is brought up to date once the
    // pending events are handled, so a focus that only passes from one of our windows to another
    // changes nothing.
    void focusChanged(Form* f, bool gained);
    // Puts the application back into its start-of-program state (tests).
    void reset();

private:
    Application();
    ~Application();
    bool fireDueTimers();
    bool dispatchPending();
    void runPosted();
    void followTextInput();
    std::uint64_t nextDue() const;
    bool somethingPending();
    void waitForWork();
    // Blocks until an event or a posted handler arrives or `timeoutMs` passes (-1: no limit);
    // true when something arrived.
    bool waitForEvent(int timeoutMs);
    bool anyWindow() const;
    bool inTimerHandler() const;
    // Runs a handler; an exception that leaves it goes to the failure handler.
    void guarded(const std::function<void()>& handler);

    std::unique_ptr<Clock> realClock_;
    Clock* clock_;
    bool video_ = false;
    std::string videoProblem_;
    bool terminated_ = false;
    bool minimized_ = false;
    bool active_ = false;
    bool activityToCheck_ = false;
    Form* keyboardForm_ = nullptr;  // the form whose window has the keyboard focus
    void activityMayHaveChanged() { activityToCheck_ = true; }
    void checkActivity();
    std::vector<Timer*> timers_;
    std::vector<Form*> forms_;
    struct Posted;
    std::unique_ptr<Posted> posted_;
};

inline Application& app() { return Application::instance(); }

// A standard message box with an OK button, centred on the screen, waiting in a modal loop until
// it is closed or the application ends (logged instead when headless or ending).
void messageBox(const std::string& caption, const std::string& text);

}  // namespace ui
