#pragma once
// The main window built headless with a fresh program state and the play panel shown, the volume
// slider where the play panel puts it, and the audio output on SDL's dummy driver.
#include <memory>

#include "audio/audio_state.h"
#include "audio_device.h"
#include "main_window/window_layout.h"
#include "shell/form1.h"
#include "shell/program_state.h"

namespace audio_test {

class AudioScenario : public AudioDevice {
protected:
    void SetUp() override {
        AudioDevice::SetUp();
        resetProgramState();
        form = std::make_unique<TForm1>();
        form->Panel2.setPosition(0, 0);
        form->Panel2.show();
        form->schieber.setPosition(585, 38);
        form->kopf.setPosition(585 + 63, 38 - 4);
    }
    void TearDown() override {
        form.reset();
        AudioDevice::TearDown();
    }

    // Mouse input at a point of `c`, through the window's own dispatch.
    void press(ui::Control& c, int x, int y) {
        const ui::Point p = c.toForm({x, y});
        form->mouseDown(ui::MouseButton::left, ui::shiftLeft, p.x, p.y);
    }
    void moveTo(ui::Control& c, int x, int y) {
        const ui::Point p = c.toForm({x, y});
        form->mouseMove(ui::shiftNone, p.x, p.y);
    }
    void release(ui::Control& c, int x, int y) {
        const ui::Point p = c.toForm({x, y});
        form->mouseUp(ui::MouseButton::left, ui::shiftNone, p.x, p.y);
    }

    std::unique_ptr<TForm1> form;
};

}  // namespace audio_test
