// The help viewer: its text, where it opens, the thumb's limits and the 9 pixels per line, the
// arrow buttons on the viewer's own timer, the wheel, dragging the thumb and clicking the track, and
// the ways it closes.
#include <gtest/gtest.h>

#include <string>

#include "game/game_lifecycle.h"
#include "help/help_text.h"
#include "rules/utf8_text.h"
#include "shell_scenario.h"

namespace {

// Checks the help text line by line and then works its viewer with mouse, wheel, keys and timer.
// The viewer's fixture opens it through the menu's help button, and most tests read two results:
// the top edge of the thumb and the first line shown. The two are tied together: the line is the
// thumb's distance from T0 divided by 9, rounded down, whichever way the thumb was moved. Text
// widths are counted in characters, not bytes, because an umlaut takes two bytes in UTF-8.
int length(const std::string& utf8) { return static_cast<int>(rules::fromUtf8(utf8).size()); }

TEST(HelpText, HasItsSectionsColumnsAndTable) {
    const std::vector<std::string>& t = helpText();
    // Asserted, since the checks below use fixed line numbers up to 78.
    ASSERT_EQ(t.size(), 79u);
    int longest = 0;
    // The longest line sets the width of 81 columns in which the centred lines are placed.
    for (const std::string& line : t) longest = std::max(longest, length(line));
    EXPECT_EQ(longest, 81);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[78], "");
    // Headings with their underlines.
    for (int at : {6, 45, 62, 70}) {
        SCOPED_TRACE(t[static_cast<std::size_t>(at)]);
        const std::string& heading = t[static_cast<std::size_t>(at)];
        const std::string& under = t[static_cast<std::size_t>(at + 1)];
        EXPECT_EQ(heading.substr(0, 3), "   ");
        EXPECT_EQ(heading.back(), ':');
        // The underline is as long as the heading without its margin: "   Punkte:" has 10 bytes,
        // so 7 signs follow. Counting bytes works here because these four headings hold no
        // umlauts.
        EXPECT_EQ(under, "   " + std::string(heading.size() - 3, '='));
    }
    EXPECT_EQ(t[6], "   Allgemeines:");
    EXPECT_EQ(t[45], "   Funktionsleiste:");
    EXPECT_EQ(t[62], "   Punkte:");
    EXPECT_EQ(t[70], "   Hinweis:");
    // Centred lines: as many spaces before as the rest of the 81 columns split in two.
    for (int at : {1, 3, 4, 5, 77}) {
        const std::string& line = t[static_cast<std::size_t>(at)];
        const std::size_t text = line.find_first_not_of(' ');
        // The division rounds down. The ZELMO line has 23 characters, so (81 - 23) / 2 = 29 spaces
        // stand before it.
        EXPECT_EQ(static_cast<int>(text), (81 - length(line.substr(text))) / 2) << line;
    }
    EXPECT_EQ(t[1].substr(t[1].find('*')), "* QNT-Software *");
    EXPECT_EQ(t[4].substr(t[4].find('*')), "****** Z E L M O ******");
    EXPECT_EQ(t[77].substr(t[77].find('U')), "Und nun Viel Spass mit  ZELMO !!");
    // The special stones, their continuations under the text column.
    EXPECT_EQ(t[17], "   Blitz:......... Kann falsch gesetzte Steine (jedoch keine Sondersteine)");
    // The text column begins after 19 characters: 3 of margin, 6 for "Blitz:", 9 dots and a space.
    EXPECT_EQ(t[18], std::string(19, ' ') + "\"wegblitzen\".");
    EXPECT_EQ(t[20], "   Zeitjoker:..... Bleibt genau 90 Sekunden stehen. Alle Steine können");
    EXPECT_EQ(t[21], std::string(19, ' ') + "angelegt werden.");
    EXPECT_EQ(t[23], "   Joker:......... Alle Steine können angelegt werden. Wird bei fertigen");
    EXPECT_EQ(t[24], std::string(19, ' ') + "Reihen ebenfalls entfernt");
    EXPECT_EQ(t[26], "   Warnlampe:..... Es kann kein Stein angelegt werden. Bleibt immer stehen.");
    EXPECT_EQ(t[28], "   Wanderstein:... Vernichtet auf seinem Weg reguläre Steine.");
    // A blank line sets each of these entries apart from the next.
    for (int at : {19, 22, 25, 27}) EXPECT_EQ(t[static_cast<std::size_t>(at)], "");
    // The points table: 50 columns, the points right-aligned at the end.
    const std::pair<const char*, const char*> rows[] = {
        {"Stein gesetzt", "+1"},         {"Reihe komplett", "+50"},    {"Blitz in ein leeres Feld gesetzt", "0"},
        {"Stein \"weggeblitzt\"", "-5"}, {"Zug zurückgenommen", "-5"}, {"Stein getauscht", "-3"}};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string& line = t[64 + i];
        SCOPED_TRACE(line);
        // Counted in characters: the row with "zurückgenommen" has 51 bytes but still 50 columns.
        EXPECT_EQ(length(line), 50);
        // The label has to start right after the margin and be followed by at least three filling
        // dots.
        EXPECT_EQ(line.rfind(std::string("   ") + rows[i].first + "...", 0), 0u);
        const std::string points = rows[i].second;
        // The points take the last four columns, padded on the left: "+1" becomes two spaces and
        // "+1", "0" gets three spaces. Cutting by bytes is possible because these characters take
        // one byte each.
        EXPECT_EQ(line.substr(line.size() - 4), std::string(4 - points.size(), ' ') + points);
    }
    // Every line of body text keeps the left margin.
    for (std::size_t i = 6; i < 77; ++i)
        if (!t[i].empty()) {
            EXPECT_EQ(t[i].rfind("   ", 0), 0u) << i;
        }
}

class HelpViewer : public ShellScenario {
protected:
    // Opens the viewer the way a player does, from the menu by the button frage, so each test
    // starts with it open at the top.
    void SetUp() override {
        ShellScenario::SetUp();
        openMenu();
        click(*form, form->frage, 20, 20);
    }

    int thumb() const { return help->lfr.top(); }
    int line() const { return help->Memo1.topLine(); }
    // Turns a point inside the thumb into window coordinates, which the mouse calls take. The
    // result holds for the thumb's place at the time of the call, so it has to be asked for again
    // once the thumb has moved.
    ui::Point onThumb(int x, int y) const { return help->lfr.toForm(ui::Point{x, y}); }
};

TEST_F(HelpViewer, OpensCentredOnTheMenuAtTheFirstLine) {
    ASSERT_TRUE(help->visible());
    EXPECT_EQ(help->width(), 940);
    EXPECT_EQ(help->height(), 600);
    EXPECT_EQ(help->left(), (1000 - 940) / 2);
    // Centred in width alone; in height the viewer starts level with the menu panel.
    EXPECT_EQ(help->top(), form->Panel1.top());
    EXPECT_EQ(thumb(), TForm5::T0);
    EXPECT_EQ(line(), 0);
    EXPECT_EQ(help->Memo1.lines, helpText());
    EXPECT_EQ(help->focusedControl(), &help->Panel2);
    // Controls in their places inside the 6-pixel frame.
    EXPECT_EQ(help->Panel2.bounds(), (ui::Rect{6, 6, 934, 47}));
    EXPECT_EQ(help->Memo1.bounds(), (ui::Rect{6, 47, 915, 594}));
    EXPECT_EQ(help->Image2.bounds(), (ui::Rect{915, 47, 934, 594}));
    EXPECT_EQ(help->oben.bounds(), (ui::Rect{915, 47, 934, 67}));
    EXPECT_EQ(help->unten.bounds(), (ui::Rect{915, 574, 934, 594}));
    EXPECT_EQ(help->Image1.left(), 896);
    // T0 and T1 limit the thumb's top edge. At T0 it touches the up button's lower edge at 67; at
    // T1 its own height of 20 still fits above the down button, 574 - 20 = 554. That leaves 487
    // pixels of travel.
    EXPECT_EQ(help->oben.bottom(), TForm5::T0);
    EXPECT_EQ(help->unten.top() - help->lfr.height(), TForm5::T1);
}

TEST_F(HelpViewer, TheWheelMovesNinePixelsALineAndStopsAtTheLimits) {
    help->mouseWheel(1, ui::shiftNone, 400, 300);  // up at the top: nothing moves
    EXPECT_EQ(thumb(), TForm5::T0);
    EXPECT_EQ(line(), 0);
    for (int notch = 1; notch <= 3; ++notch) {
        help->mouseWheel(-1, ui::shiftNone, 400, 300);
        EXPECT_EQ(thumb(), TForm5::T0 + 9 * notch);
        EXPECT_EQ(line(), notch);
    }
    // 80 notches are more than the travel needs: 54 notches cover 486 of the 487 pixels, and the
    // next one is cut off at T1.
    for (int notch = 0; notch < 80; ++notch) help->mouseWheel(-1, ui::shiftNone, 400, 300);
    EXPECT_EQ(thumb(), TForm5::T1);
    EXPECT_EQ(line(), (554 - 67) / 9);  // 54: the last of the 79 lines is in view
    help->mouseWheel(1, ui::shiftNone, 400, 300);
    // The step up is counted from T1 itself, so the thumb does not return to the places it had on
    // the way down, which were multiples of 9 from T0.
    EXPECT_EQ(thumb(), TForm5::T1 - 9);
}

TEST_F(HelpViewer, HoldingAnArrowScrollsTwoPixelsATickUntilTheLimit) {
    press(*help, help->unten, 9, 10);
    // The press itself makes the first step, before the timer has ticked.
    EXPECT_EQ(thumb(), TForm5::T0 + 2);  // one step at once
    EXPECT_EQ(help->Timer1.interval(), 10);
    runFor(40);
    EXPECT_EQ(thumb(), TForm5::T0 + 10);
    EXPECT_EQ(line(), 1);  // the text moves on a line every four or five ticks
    // Long enough for the rest: 477 pixels at 2 a tick take 239 ticks, about 2.4 seconds. The last
    // step would pass the limit by a pixel and is cut off at T1.
    runFor(3000);
    EXPECT_EQ(thumb(), TForm5::T1);
    release(*help, help->unten, 9, 10);
    EXPECT_EQ(help->Timer1.interval(), 0);

    press(*help, help->Image4, 9, 10);  // the arrow picture on the up button
    runFor(100);
    // One step at once and ten ticks make 11 steps of 2 pixels.
    EXPECT_EQ(thumb(), TForm5::T1 - 22);
    release(*help, help->Image4, 9, 10);
    // Time passes again after the release, to show that the scrolling has really stopped.
    runFor(100);
    EXPECT_EQ(thumb(), TForm5::T1 - 22);
}

TEST_F(HelpViewer, ADragKeepsThePointersOffsetInTheThumb) {
    for (int x : {0, 9, 18}) {
        SCOPED_TRACE(x);
        // The thumb is put back to T0 before the grip is worked out, since the grip depends on
        // where the thumb stands.
        help->ziel(TForm5::T0);
        const ui::Point grip = onThumb(x, 7);
        help->mouseDown(ui::MouseButton::left, ui::shiftLeft, grip.x, grip.y);
        // 18 pixels are two lines. The thumb moves by the pointer's way and does not jump to
        // centre itself on the pointer, although it was gripped 7 pixels below its top.
        help->mouseMove(ui::shiftLeft, grip.x, grip.y + 18);
        EXPECT_EQ(thumb(), TForm5::T0 + 18);
        EXPECT_EQ(line(), 2);
        // Far beside the bar and far below: the thumb follows in height only, up to its limit.
        help->mouseMove(ui::shiftLeft, grip.x - 300, grip.y + 100);
        EXPECT_EQ(thumb(), TForm5::T0 + 100);
        EXPECT_EQ(help->lfr.left(), 915);
        help->mouseMove(ui::shiftLeft, grip.x, grip.y + 5000);
        EXPECT_EQ(thumb(), TForm5::T1);
        // After running far past the lower limit, the thumb still follows the pointer back up and
        // stops at T0.
        help->mouseMove(ui::shiftLeft, grip.x, grip.y - 5000);
        EXPECT_EQ(thumb(), TForm5::T0);
        help->mouseUp(ui::MouseButton::left, ui::shiftNone, grip.x, grip.y);
        help->mouseMove(ui::shiftNone, grip.x, grip.y + 50);  // released: moving does nothing
        EXPECT_EQ(thumb(), TForm5::T0);
    }
}

TEST_F(HelpViewer, AClickOnTheTrackCentresTheThumbAndTheDragGoesOn) {
    // The track begins at 47, so 253 within it is 300 in the window.
    const ui::Point at = help->Image2.toForm(ui::Point{5, 253});  // form y 300
    help->mouseDown(ui::MouseButton::left, ui::shiftLeft, at.x, at.y);
    // Half of the thumb's height of 20 is taken off, which puts its middle under the pointer.
    EXPECT_EQ(thumb(), 300 - 10);
    EXPECT_EQ(line(), (290 - 67) / 9);
    help->mouseMove(ui::shiftLeft, at.x, at.y + 27);
    // The press on the track has also gripped the thumb, so a move by 27 carries it along without
    // a second press.
    EXPECT_EQ(thumb(), 290 + 27);
    help->mouseUp(ui::MouseButton::left, ui::shiftNone, at.x, at.y + 27);
    help->mouseMove(ui::shiftNone, at.x, at.y + 100);
    EXPECT_EQ(thumb(), 317);

    // Near either end of the track the thumb stops at its limit.
    click(*help, help->Image2, 5, 68 - 47);
    EXPECT_EQ(thumb(), TForm5::T0);
    // 520 in the track is 567 in the window, still above the down button at 574. Centring would
    // give 557, which is past T1 at 554.
    click(*help, help->Image2, 5, 520);
    EXPECT_EQ(thumb(), TForm5::T1);
}

TEST_F(HelpViewer, TheTextNeverKeepsTheFocus) {
    click(*help, help->Memo1, 300, 200);
    EXPECT_EQ(help->focusedControl(), &help->Panel2);
    // Asking for the focus directly is turned away just like the click: it goes back to Panel2.
    help->focus(&help->Memo1);
    EXPECT_EQ(help->focusedControl(), &help->Panel2);
}

TEST_F(HelpViewer, ClosesByItsButtonEscapeAndAltF4AndReopensAtTheTop) {
    enum { button, escape, altF4 };
    for (int way : {button, escape, altF4}) {
        SCOPED_TRACE(way);
        // In the first round the viewer is already open from SetUp; in the later rounds this click
        // opens it again after the round before has closed it.
        click(*form, form->frage, 20, 20);
        // Scrolled away from the top in each round, so that the check after the loop proves that
        // reopening resets the place.
        help->mouseWheel(-1, ui::shiftNone, 400, 300);
        ASSERT_TRUE(help->visible());
        if (way == button) {
            press(*help, help->Image1, 12, 12);
            // While held, the button's picture stands one pixel further right; it is back at 896
            // after the release.
            EXPECT_EQ(help->Image1.left(), 897);
            const std::uint64_t before = now();
            release(*help, help->Image1, 12, 12);
            // The release lasts at least 110 ms on the test's clock before it returns.
            EXPECT_GE(now() - before, 110u);
            EXPECT_EQ(help->Image1.left(), 896);
        } else if (way == escape) {
            help->keyUp(ui::key::escape, ui::shiftNone);
        } else {
            // Pressing F4 with Alt leaves the viewer open; it closes when the key is released.
            help->keyDown(ui::key::f4, ui::shiftAlt);
            EXPECT_TRUE(help->visible());
            help->keyUp(ui::key::f4, ui::shiftAlt);
        }
        EXPECT_FALSE(help->visible());
        EXPECT_TRUE(form->visible());  // only the viewer closes
        EXPECT_FALSE(ui::app().terminated());
    }
    click(*form, form->frage, 20, 20);
    EXPECT_EQ(thumb(), TForm5::T0);
    EXPECT_EQ(line(), 0);
}

TEST_F(HelpViewer, OpeningThePlayPanelClosesIt) {
    // The viewer is still open from SetUp when the play panel takes over.
    game::beineu();
    EXPECT_FALSE(help->visible());
    EXPECT_TRUE(form->Panel2.visible());
}

TEST_F(HelpViewer, TheTitleBarDragsTheWindowWithTheLeftButtonOnly) {
    const ui::Point start{help->left(), help->top()};
    press(*help, help->Panel2, 100, 20, ui::MouseButton::right);
    help->mouseMove(ui::shiftRight, 140, 50);
    release(*help, help->Panel2, 140, 50, ui::MouseButton::right);
    // The right button was pressed, moved and released on the title bar, and the window has not
    // moved.
    EXPECT_EQ((ui::Point{help->left(), help->top()}), start);
    press(*help, help->Panel2, 100, 20);
    EXPECT_TRUE(help->dragging());
}

TEST_F(HelpViewer, TheHelpButtonShowsHoverPressAndRest) {
    // SetUp's click has opened the viewer; it is closed so that the last release can be seen to
    // open it.
    help->close();
    // Compares every sixth pixel each way, 10 x 10 points of a 55 x 55 picture, with the named
    // resource. A match therefore holds for those points, which is enough to tell the button's
    // faces apart.
    const auto shows = [&](const char* resource) {
        const ui::Picture expected = ui::Picture::fromResource(resource);
        const ui::Picture& p = form->frage.picture();
        for (int y = 0; y < 55; y += 6)
            for (int x = 0; x < 55; x += 6)
                if (p.pixel(x, y) != expected.pixel(x, y)) return false;
        return true;
    };
    form->mouseMove(ui::shiftNone, 5, 5);  // away from the button that opened the viewer
    EXPECT_TRUE(shows("FRGZ"));
    const ui::Point over = form->frage.toForm(ui::Point{27, 27});
    form->mouseMove(ui::shiftNone, over.x, over.y);
    EXPECT_TRUE(shows("FRGH"));
    form->mouseDown(ui::MouseButton::left, ui::shiftLeft, over.x, over.y);
    EXPECT_TRUE(shows("FRGU"));
    // The press changes the face alone; the viewer opens on the release.
    EXPECT_FALSE(help->visible());
    form->mouseUp(ui::MouseButton::left, ui::shiftNone, over.x, over.y);
    // The pointer is still over the button after the release, so it shows the hover face and not
    // the resting one.
    EXPECT_TRUE(shows("FRGH"));
    EXPECT_TRUE(help->visible());
    form->mouseMove(ui::shiftNone, 5, 5);
    EXPECT_TRUE(shows("FRGZ"));
    closeHelpViewer();
    EXPECT_FALSE(help->visible());
}

}  // namespace
