#pragma once
// The main window built headless under the virtual clock, from a fresh program state, and the one way
// a scenario lets virtual time pass with the window's events running. A fixture of a subsystem
// derives from it and adds only what its tests drive and read; one that needs the program's other
// windows builds them around the main window in openWindows().
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "shell/form1.h"
#include "shell/program_state.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/screen.h"
#include "ui/timer.h"

class HeadlessWindow : public ::testing::Test {
protected:
    // On the dummy driver's screen.
    HeadlessWindow() = default;
    // On a screen of `width` x `height`, so the panels sit where a player with that screen sees them.
    HeadlessWindow(int width, int height) : screenSize_(ScreenSize{width, height}) {}

    void SetUp() override { startProgram(); }
    void TearDown() override { endProgram(); }

    // The program as it starts: the application back to its start under our clock, every run state
    // at its start-of-program value, then the windows.
    void startProgram() {
        ui::app().reset();
        ui::app().setClock(&clock);
        if (screenSize_) ui::screen().setSizeOverride(screenSize_->width, screenSize_->height);
        resetProgramState();
        openWindows();
    }
    // The windows gone, then the application and the screen back to their start for the next test.
    void endProgram() {
        closeWindows();
        ui::app().reset();
        ui::screen().clearSizeOverride();
    }

    // The windows of the program under test, built once the program state is fresh and destroyed
    // before the application is reset.
    virtual void openWindows() { form = std::make_unique<TForm1>(); }
    virtual void closeWindows() { form.reset(); }

public:
    // Lets the window's events run until `done` holds or `limitMs` of virtual time have passed;
    // whether `done` holds at the end. A deadline timer keeps the loop from waiting for nothing, and
    // every timer due at the deadline still has its tick.
    bool runUntil(const std::function<bool()>& done, int limitMs = 600000) {
        bool expired = limitMs <= 0;
        ui::Timer deadline;
        deadline.setOnTimer([&] { expired = true; });
        if (!expired) deadline.setInterval(limitMs);
        bool held = done();
        while (!held && !expired) {
            ui::app().handleMessage();
            held = done();
        }
        return held;
    }

    // Lets `ms` of virtual time pass with the window's events running.
    void runFor(int ms) {
        runUntil([] { return false; }, ms);
    }

    std::uint64_t now() const { return ui::app().tickCount(); }

    ui::VirtualClock clock;
    std::unique_ptr<TForm1> form;

private:
    struct ScreenSize {
        int width, height;
    };
    std::optional<ScreenSize> screenSize_;
};
