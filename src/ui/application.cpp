#include "application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "form.h"
#include "platform/translation.h"
#include "screen.h"
#include "timer.h"
#include "window_internal.h"

namespace ui {

namespace {

constexpr std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
// How long a loop under the virtual clock waits for another thread before it gives up.
constexpr int virtualIdleLimitMs = 3000;

template <class T>
bool contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The drivers that show windows on a desktop. Only these wait for events in the kernel too; the
// others' SDL_WaitEvent polls every millisecond, so with them we wait on our own condition and
// look at SDL's queue when we wake.
bool desktopDriver(const char* driver) {
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

bool driverBlocksInKernel() { return desktopDriver(SDL_GetCurrentVideoDriver()); }

}  // namespace

// Handlers posted from any thread, and the wake-up of a loop that waits without SDL.
struct Application::Posted {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::function<void()>> handlers;
    Uint32 wakeEvent = 0;  // SDL user event type that wakes SDL_WaitEvent; 0 while headless
};

Application& Application::instance() {
    static Application application;
    return application;
}

Application::Application()
    : realClock_(std::make_unique<RealClock>()), clock_(realClock_.get()), posted_(std::make_unique<Posted>()) {}

Application::~Application() {
    if (video_) SDL_Quit();
}

bool Application::initVideo() {
    if (video_) return true;
    // A window surface through a GL renderer would make SDL recreate the X11 window, losing its
    // shape and place; the plain X11 framebuffer is all a 2D game needs.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL would block the screen saver for the whole run, and its own switch does not give it back
    // on every desktop; the game holds it off itself, only while it is the active program.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without a display SDL falls back to a driver that shows nothing, and the game would wait for
    // a player who cannot see it; such a driver is taken only when it is asked for by name.
    const bool driverAskedFor = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        videoProblem_ = SDL_GetError();
        return false;
    }
    if (!driverAskedFor && !desktopDriver(SDL_GetCurrentVideoDriver())) {
        videoProblem_.clear();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    std::lock_guard lock(posted_->mutex);
    posted_->wakeEvent = SDL_RegisterEvents(1);
    // SDL starts the input method with the video; it runs only while a text box has the focus.
    SDL_StopTextInput();
    video_ = true;
    return true;
}

void Application::setClock(Clock* clock) {
    clock_ = clock ? clock : realClock_.get();
    // Running timers keep their periods, counted from now on the new clock.
    for (Timer* t : timers_) t->restart();
}

void Application::processMessages() {
    dispatchPending();
    if (activityToCheck_) checkActivity();
    runPosted();
    fireDueTimers();
    // A timer's tick that lets events run between its drawing steps (the stars of a sweep) reaches
    // the screen in one present when it is over or waits, not in one per step.
    if (!inTimerHandler()) presentForms();
}

void Application::handleMessage() {
    presentForms();
    followTextInput();
    if (!somethingPending()) waitForWork();
    processMessages();
}

void Application::run() {
    while (!terminated_) handleMessage();
}

void Application::sleep(int ms) {
    if (ms <= 0) return;
    // What has been drawn is on the screen while the program stands still.
    presentForms();
    if (clock_->isReal())
        SDL_Delay(static_cast<Uint32>(ms));
    else
        clock_->advanceTo(clock_->now() + static_cast<std::uint64_t>(ms));
}

void Application::minimize() {
    if (mainForm) mainForm->minimize();
    minimized_ = true;
    activityMayHaveChanged();
}

void Application::minimizedByWindowManager() {
    if (minimized_) return;
    minimized_ = true;
    activityMayHaveChanged();
    if (onMinimize) guarded(onMinimize);
}

void Application::focusChanged(Form* f, bool gained) {
    if (gained)
        keyboardForm_ = f;
    else if (keyboardForm_ == f)
        keyboardForm_ = nullptr;
    activityMayHaveChanged();
}

void Application::checkActivity() {
    activityToCheck_ = false;
    const bool now = keyboardForm_ != nullptr && !minimized_;
    if (now == active_) return;
    active_ = now;
    if (onActiveChange) guarded([this, now] { onActiveChange(now); });
}

void Application::post(std::function<void()> handler) {
    Uint32 wakeEvent = 0;
    {
        std::lock_guard lock(posted_->mutex);
        posted_->handlers.push_back(std::move(handler));
        wakeEvent = posted_->wakeEvent;
    }
    posted_->arrived.notify_all();
    if (wakeEvent != 0) {
        SDL_Event e{};
        e.type = wakeEvent;
        SDL_PushEvent(&e);
    }
}

void Application::addTimer(Timer* t) { timers_.push_back(t); }

void Application::removeTimer(Timer* t) { std::erase(timers_, t); }

void Application::addForm(Form* f) { forms_.push_back(f); }

void Application::removeForm(Form* f) {
    std::erase(forms_, f);
    if (keyboardForm_ == f) focusChanged(f, false);
    if (mainForm == f) mainForm = nullptr;
}

void Application::reportException(const std::exception& e) {
    if (!onException) {
        std::cerr << "zelmo: " << e.what() << '\n';
        return;
    }
    try {
        onException(e);
    } catch (const std::exception& again) {
        // The failure handler itself failed: there is no one left to tell but the log.
        std::cerr << "zelmo: " << e.what() << " (then in the failure handler: " << again.what() << ")\n";
    }
}

void Application::restored() {
    minimized_ = false;
    activityMayHaveChanged();
    if (onRestore) guarded(onRestore);
}

void Application::reset() {
    for (Form* f : forms_) destroyWindow(*f);
    if (video_) {
        screen().videoClosed();
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        video_ = false;
    }
    {
        std::lock_guard lock(posted_->mutex);
        posted_->handlers.clear();
        posted_->wakeEvent = 0;
    }
    setClock(nullptr);
    terminated_ = false;
    minimized_ = false;
    active_ = false;
    activityToCheck_ = false;
    keyboardForm_ = nullptr;
    onException = nullptr;
    onRestore = nullptr;
    onMinimize = nullptr;
    onActiveChange = nullptr;
    mainForm = nullptr;
}

void Application::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        reportException(e);
    } catch (...) {
        reportException(std::runtime_error(platform::tr("Unbekannter Fehler")));
    }
}

bool Application::fireDueTimers() {
    // Earliest due first; a handler may stop, restart or delete any timer, so each one is checked
    // again right before it fires.
    std::vector<Timer*> due;
    for (Timer* t : timers_)
        if (t->active() && !t->inHandler() && t->due() <= clock_->now()) due.push_back(t);
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due() < b->due(); });
    bool fired = false;
    for (Timer* t : due) {
        if (!contains(timers_, t) || !t->active() || t->inHandler() || t->due() > clock_->now()) continue;
        guarded([t] { t->fire(); });
        fired = true;
    }
    return fired;
}

bool Application::dispatchPending() {
    if (!video_) return false;
    bool any = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        guarded([&e] { dispatchSdlEvent(e); });
        any = true;
    }
    return any;
}

void Application::runPosted() {
    std::deque<std::function<void()>> handlers;
    {
        std::lock_guard lock(posted_->mutex);
        handlers.swap(posted_->handlers);
    }
    for (auto& h : handlers) guarded(h);
}

void Application::presentForms() {
    const std::vector<Form*> forms = forms_;
    for (Form* f : forms) {
        if (!contains(forms_, f) || !f->visible()) continue;
        guarded([f] {
            if (f->dirty()) f->present();
            f->refreshPointer();
        });
    }
}

// The input method has a connection and threads of its own that wake while it runs: it runs only
// while a control that takes typed text is shown with the focus.
void Application::followTextInput() {
    if (!video_) return;
    bool wanted = false;
    for (Form* f : forms_) {
        const Control* c = f->focusedControl();
        wanted = wanted || (c && c->takesText() && c->showing());
    }
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::uint64_t Application::nextDue() const {
    // A timer whose handler is still running (in a nested loop) does not count: it cannot fire.
    std::uint64_t next = never;
    for (const Timer* t : timers_)
        if (t->active() && !t->inHandler()) next = std::min(next, t->due());
    return next;
}

bool Application::somethingPending() {
    {
        std::lock_guard lock(posted_->mutex);
        if (!posted_->handlers.empty()) return true;
    }
    if (nextDue() <= clock_->now()) return true;
    if (video_) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    }
    return false;
}

void Application::waitForWork() {
    const std::uint64_t next = nextDue();
    if (!clock_->isReal()) {
        if (next != never) {
            clock_->advanceTo(next);
            return;
        }
        // Virtual time cannot move by itself; only another thread can still bring work. A test
        // that waits for nothing gets told so instead of hanging.
        if (!waitForEvent(virtualIdleLimitMs))
            throw std::runtime_error(
                platform::tr("Die Ereignisschleife wartet, aber kein Zeitgeber läuft und nichts kommt an"));
        return;
    }
    const std::uint64_t now = clock_->now();
    if (next <= now) return;
    waitForEvent(next == never ? -1 : static_cast<int>(std::min<std::uint64_t>(next - now, 1u << 30)));
}

bool Application::waitForEvent(int timeoutMs) {
    if (video_ && driverBlocksInKernel() && anyWindow()) {
        SDL_Event e;
        const int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
        if (got) guarded([&e] { dispatchSdlEvent(e); });
        return got != 0;
    }
    std::unique_lock lock(posted_->mutex);
    auto posted = [this] { return !posted_->handlers.empty(); };
    if (timeoutMs < 0) {
        posted_->arrived.wait(lock, posted);
        return true;
    }
    return posted_->arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), posted);
}

bool Application::inTimerHandler() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const Timer* t) { return t->inHandler(); });
}

bool Application::anyWindow() const {
    return std::any_of(forms_.begin(), forms_.end(), [](Form* f) { return f->native()->window != nullptr; });
}

}  // namespace ui
