/*
 * Runs the wall clock: wallClockStep reads the time through the replaceable now function, turns it
 * into three hand end points, draws over the old hands in the face colour, draws the new ones and
 * lets zzt refresh the date line. The points drawn last are shared state and must match what
 * stands in the picture, or the next step leaves remains of a hand. zeiguhr flips the setting that
 * wallClockStep tests first, so while the clock is off its stored points stay as they were.
 */
#include "game/wall_clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>

#include "audio/audio_controls.h"
#include "game/game_background.h"
#include "game/game_controls.h"
#include "game_state/game_state.h"
#include "help/help_viewer.h"
#include "main_window/window_layout.h"
#include "platform/run_state.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace game {

namespace {

platform::RunState<WallClockState> current;

constexpr ui::Color hourColour = ui::rgb(255, 204, 119);
constexpr ui::Color minuteColour = ui::rgb(232, 232, 152);
constexpr ui::Color secondColour = ui::rgb(255, 64, 64);
constexpr int hourLength = 17;
constexpr int minuteLength = 22;
constexpr int secondLength = 23;

// Halves go to the even neighbour, as everywhere on the dial.
int rnd(double v) { return static_cast<int>(std::nearbyint(v)); }

// The angles are kept in single precision, which decides a pixel now and then.
float angle(double a) { return static_cast<float>(a); }

// Angle 0 points right and, with y running down the screen, angles grow clockwise, so -pi / 2 is
// twelve o'clock.
ui::Point handEnd(int length, float a) {
    return ui::Point{rnd(main_window::uhrml + static_cast<float>(length) * std::cos(a)),
                     rnd(main_window::uhrmo + static_cast<float>(length) * std::sin(a))};
}

// Drawn into the clock face's picture, which lies at `face` on the play panel.
void hand(ui::Canvas& c, ui::Point face, ui::Point end, ui::Color colour) {
    c.pen.color = colour;
    c.moveTo(main_window::uhrml - face.x, main_window::uhrmo - face.y);
    c.lineTo(end.x - face.x, end.y - face.y);
}

}  // namespace

TimeOfDay localTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 come out as year 2000, month 1.
    return TimeOfDay{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

WallClockState& wallClock() { return *current; }
void resetWallClockState() { current.reset(); }

void wallClockStep() {
    if (!settings::state().uhrda) return;
    const TimeOfDay t = current->now();
    const double pi = std::numbers::pi;
    const float s = angle((t.second - 15) * pi / 30);
    const ui::Point second = handEnd(secondLength, s);
    // Returning here skips zzt as well, so such a tick leaves the date line alone too.
    if (second == current->second) return;  // still the same second: nothing to redraw
    // The minute hand creeps with the seconds and the hour hand with the minutes.
    const float m = angle((t.minute - 15) * pi / 30 + (s + 1.2) / 60);
    const ui::Point minute{rnd(main_window::uhrml + minuteLength * std::cos(m)),
                           static_cast<int>(main_window::uhrmo + minuteLength * std::sin(m))};
    // At 3:00 the first term is -12 * pi / 6, a full turn and so pointing right; at half past, m
    // is about 1.57 and the second term adds about 0.26, half of an hour's pi / 6.
    const float h = angle((t.hour % 12 - 15) * pi / 6 + (m + 1.5) / 12);
    const ui::Point hour = handEnd(hourLength, h);

    ui::Image& clockFace = GameBackground::current().hig.clockFace;
    ui::Canvas& c = clockFace.picture().canvas();
    const ui::Point at{clockFace.left(), clockFace.top()};
    c.pen.width = 1;
    const ui::Color face = main_window::layout().uhrfarbe;
    // The old hands all go before a new one is drawn: they share the centre, and erasing later
    // would cut into fresh lines.
    hand(c, at, current->second, face);
    hand(c, at, current->minute, face);
    hand(c, at, current->hour, face);
    hand(c, at, minute, minuteColour);
    hand(c, at, hour, hourColour);
    hand(c, at, second, secondColour);

    current->second = second;
    current->minute = minute;
    current->hour = hour;
    zzt();
}

std::string dateLine(const TimeOfDay& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d  %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return text;
}

void zzt() {
    ui::Label& label = GameControls::current().Label1;
    if (!state().nozeit) label.setCaption(dateLine(current->now()));
    // The position depends on the label's width, so it is set after the caption, and also when a
    // hint holds the caption: with uhlx 600 and a width of 120, left becomes 475.
    label.setLeft(main_window::layout().uhlx - label.width() - 5);
}

void zeiguhr() {
    const settings::Settings& s = settings::state();
    settings::showWallClock(!s.uhrda);
    GameControls::current().haken.setVisible(s.uhrda);
    GameControls::current().nein.setVisible(!s.uhrda);
}

void fuhrMouseDown() {
    closeHelpViewer();
    zeiguhr();
    settings::keepChoice(AudioControls::current().kopf.left());
}

}  // namespace game
