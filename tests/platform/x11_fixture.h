#pragma once
// A connection of the test's own to the X server named by DISPLAY; tests skip without one.
// gtest comes first: Xlib defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

class X11Test : public ::testing::Test {
protected:
    void SetUp() override {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) GTEST_SKIP() << "no X display";
    }
    void TearDown() override {
        if (display != nullptr) XCloseDisplay(display);
    }
    Display* display = nullptr;
};
