// A timer's tick that lets events run between its drawing steps is shown in one present when it is
// over, and what it drew is on the screen before it waits.
#include <gtest/gtest.h>

#include <vector>

#include "ui/application.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"
#include "ui/window_internal.h"

namespace {

class TickPresent : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().reset();
        ui::app().setClock(&clock);
        ASSERT_TRUE(ui::app().initVideo());
        form.setBounds(0, 0, 300, 100);
        board.picture() = ui::Picture(300, 100, ui::colors::black);
        form.show();
        // Settles the freshly shown form first, because each test compares against a present count
        // read after this point.
        ui::app().processMessages();
    }
    void TearDown() override { ui::app().reset(); }

    int presents() const { return form.native()->presents; }
    void star(int i) {
        ui::Canvas& c = board.picture().canvas();
        c.brush.color = ui::colors::white;
        // Star 4 spans x from 240 to 290, so all five fit the 300 pixel picture with 10 pixels
        // between neighbours.
        c.fillRect(ui::Rect{i * 60, 10, i * 60 + 50, 60});
    }

    ui::VirtualClock clock;
    ui::Form form;
    // Declared after the form whose address it takes, so it is built later and destroyed first.
    ui::Image board{&form};
    ui::Timer timer;
};

TEST_F(TickPresent, StepsOfOneTickReachTheWindowInOnePresent) {
    const int before = presents();
    timer.setOnTimer([&] {
        // A zero interval stops the timer from inside its own tick, so the loop below runs once
        // and the count stays exact.
        timer.setInterval(0);
        for (int i = 0; i < 5; ++i) {
            star(i);
            ui::app().processMessages();
        }
    });
    timer.setInterval(80);
    ui::app().handleMessage();
    // One present per processMessages call would give before + 5 here.
    EXPECT_EQ(presents(), before + 1);
    EXPECT_FALSE(form.dirty());
}

TEST_F(TickPresent, WhatATickDrewIsShownBeforeItWaits) {
    std::vector<int> seenBeforeEachWait;
    timer.setOnTimer([&] {
        timer.setInterval(0);
        for (int i = 0; i < 3; ++i) {
            star(i);
            ui::app().processMessages();
            ui::app().sleep(10);
            // Read after the sleep, so each entry tells whether that round's star had been
            // presented by the end of its wait.
            seenBeforeEachWait.push_back(presents());
        }
    });
    const int before = presents();
    timer.setInterval(30);
    ui::app().handleMessage();
    EXPECT_EQ(seenBeforeEachWait, (std::vector<int>{before + 1, before + 2, before + 3}));
}

TEST_F(TickPresent, OutsideATickEveryPassPresentsWhatChanged) {
    const int before = presents();
    star(0);
    ui::app().processMessages();
    star(1);
    ui::app().processMessages();
    EXPECT_EQ(presents(), before + 2);
}

}  // namespace
