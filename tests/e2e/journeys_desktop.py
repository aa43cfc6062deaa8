"""The game as a citizen of the desktop, under Xvfb and openbox: its dialogs stay above the main
window and take the keys, every way of minimising pauses the game, the screen saver is held off only
while the game is in front, the windows name themselves to the window manager, and a second copy on
another display says where the game runs.

    python3 journeys_desktop.py --binary build/zelmo --assets assets \\
        --saver-state build/tests/e2e/screen_saver_state [-k name]
"""
import argparse
import subprocess
import time
from pathlib import Path

import journeys
from journeys import (PLAY, SCREEN, Journey, art, cell_centre, game_time, menu_shown, on_menu,
                      play_panel_shown, score, seconds, shows)
from zelmo_e2e import Session, run_journeys

ARGS = None
MAIN = "ZELMO \u00a0"
CONFIRMATION = "ZELMO - Spiel abbrechen?"
HELP = "ZELMO - Hilfe"
# The confirmation opens centred over the 10 x 10 board.
CONFIRMATION_AT = (PLAY[0] + 123 + (533 - 351) // 2, PLAY[1] + 136 + (533 - 225) // 2)
# The help viewer opens centred on the screen, at the menu's top.
HELP_AT = ((SCREEN[0] - 940) // 2, (SCREEN[1] - 585) // 2)
HELP_TITLE_BAR = (128, 128, 255)


def confirmation_shown(shot):
    return shows(shot, art("TFORME.Image1"), *CONFIRMATION_AT)


def help_shown(shot):
    x, y = HELP_AT[0] + 6 + 100, HELP_AT[1] + 6 + 20
    return all(shot.pixel(x + dx, y) == HELP_TITLE_BAR for dx in range(0, 600, 50))


def xprop(session, window, *args):
    return subprocess.run(["xprop", "-id", str(window), *args], env=session.env, check=True,
                          capture_output=True, text=True).stdout


def property_bytes(session, window, name):
    """The bytes of an 8-bit property, read as hexadecimal so no locale gets between."""
    text = xprop(session, window, "-f", name, "8x", name)
    return bytes(int(v, 16) for v in text.split("=", 1)[1].split(","))


def icon_cardinals(session, window):
    # xprop reads at most a quarter of a megabyte unless told otherwise; the 256-pixel icon is more.
    text = xprop(session, window, "-len", "1000000", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON")
    return [int(v) for v in text.split("=", 1)[1].split(",")]


def icon_file_cardinals(size):
    """One size of the desktop entry's icon in _NET_WM_ICON's layout: width, height, ARGB pixels."""
    path = Path(ARGS.assets) / "icons" / ("zelmo-%d.png" % size)
    rgba = subprocess.run(["convert", str(path), "-depth", "8", "rgba:-"], check=True,
                          capture_output=True).stdout
    pixels = [rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]
              for i in range(0, len(rgba), 4)]
    return [size, size, *pixels]


class Desktop(Journey):
    def window(self, caption):
        found = self.session.windows(caption)
        self.assertEqual(len(found), 1, "exactly one window named %r" % caption)
        return found[0]

    def game_with_a_stone(self):
        game = self.start()
        self.through_title()
        self.open_play_panel()
        self.press_start()
        time.sleep(0.5)
        self.set_stones([(0, 0)])
        return game

    def wait_time(self, text):
        return self.session.wait_until("time " + text, lambda shot: game_time(shot) == text)

    def ask(self):
        self.session.key("Escape")
        return self.session.wait_until("the confirmation", confirmation_shown)

    def restore(self, window):
        # What a click on the task-bar entry does: the window manager activates the window.
        self.session.xdotool("windowactivate", window)


class DialogsStayOnTop(Desktop):
    def test_a_click_beside_the_confirmation_leaves_it_on_top_and_the_board_waits_for_the_answer(self):
        s = self.session
        self.game_with_a_stone()
        self.ask()
        asked_with_the_keyboard = s.active_window()
        s.click(*cell_centre(9, 0))  # on the board, beside the question
        time.sleep(0.8)
        shot = s.shot()
        self.assertTrue(confirmation_shown(shot), "the question sank behind the main window")
        self.assertEqual(score(shot), "00001", "the board took a stone while the question was open")
        confirmation = self.window(CONFIRMATION)
        self.assertEqual(asked_with_the_keyboard, confirmation, "the question had no keyboard when it opened")
        self.assertEqual(s.active_window(), confirmation, "the keyboard went back to the main window")
        self.confirm_no()
        s.wait_until("the question gone", lambda shot: not confirmation_shown(shot))
        self.set_stones([(9, 0)])

    def test_minimising_with_the_confirmation_open_brings_it_back_on_top_and_escape_answers_it(self):
        s = self.session
        self.game_with_a_stone()
        self.wait_time("0002")
        self.ask()
        before = seconds(game_time(s.shot()))
        main = self.window(MAIN)
        s.xdotool("windowminimize", main)
        s.wait_until("the game off the screen", lambda shot: not play_panel_shown(shot))
        time.sleep(1)
        self.restore(main)
        shot = s.wait_until("the question on top after the restore", confirmation_shown)
        time.sleep(2)
        shot = s.shot()
        self.assertTrue(confirmation_shown(shot))
        self.assertLessEqual(seconds(game_time(shot)) - before, 1, "the clock ran while the question waited")
        s.key("Escape")  # the question is on top, so the key is its "no"
        shot = s.wait_until("the question answered", lambda shot: not confirmation_shown(shot))
        self.assertTrue(play_panel_shown(shot))
        self.wait_time("00%02d" % (seconds(game_time(shot)) + 1))

    def test_the_help_viewer_stays_on_top_of_a_clicked_main_window_and_takes_the_escape(self):
        s = self.session
        game = self.start()
        self.through_title()
        s.click(*on_menu((680 - 55) // 2 + 27, (585 - 55) // 2 - 15 + 27))  # the question mark
        s.wait_until("the help viewer", help_shown)
        s.click(40, SCREEN[1] - 40)  # the main window's black border, beside the menu
        time.sleep(0.8)
        self.assertTrue(help_shown(s.shot()), "the help viewer sank behind the main window")
        self.assertEqual(s.active_window(), self.window(HELP))
        s.key("Escape")  # meant for the viewer, not for the menu (where it would end the program)
        s.wait_until("the help viewer closed", lambda shot: not help_shown(shot) and menu_shown(shot))
        time.sleep(0.5)
        self.assertIsNone(game.process.poll(), "the Escape for the viewer ended the program")


class MinimisingPauses(Desktop):
    def test_the_window_managers_minimise_halts_the_clock_and_the_restore_runs_it_on(self):
        s = self.session
        self.game_with_a_stone()
        self.wait_time("0002")
        before = seconds(game_time(s.shot()))
        main = self.window(MAIN)
        s.xdotool("windowminimize", main)
        time.sleep(3)
        self.restore(main)
        shot = s.wait_until("the play panel back", play_panel_shown)
        self.assertLessEqual(seconds(game_time(shot)) - before, 1, "the clock ran while minimised")
        self.wait_time("00%02d" % (seconds(game_time(shot)) + 1))


class ScreenSaver(Desktop):
    timeout = 2  # seconds without input before the saver comes on

    def saver(self):
        return subprocess.run([ARGS.saver_state], env=self.session.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def xset(self, *args):
        subprocess.run(["xset", *args], env=self.session.env, check=True)

    def assert_saver_stays_off(self, why):
        self.xset("s", "reset")
        deadline = time.monotonic() + 2 * self.timeout + 1
        while time.monotonic() < deadline:
            self.assertEqual(self.saver(), "off", why)
            time.sleep(0.25)

    def assert_saver_comes_on(self, why):
        self.xset("s", "reset")
        deadline = time.monotonic() + 3 * self.timeout + 2
        while self.saver() != "on":
            if time.monotonic() > deadline:
                self.fail(why)
            time.sleep(0.25)

    def test_the_saver_is_held_off_only_while_the_game_is_the_active_window(self):
        s = self.session
        self.xset("s", str(self.timeout))
        self.assertEqual(self.saver(), "off")
        self.start()
        self.through_title()
        main = self.window(MAIN)
        self.assert_saver_stays_off("the saver came on while the game was in front")

        other = subprocess.Popen(["xmessage", "-geometry", "+20+20", "ein anderes Programm"],
                                 env=s.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--classname", "xmessage"],
                                   env=s.env, check=True, capture_output=True, text=True, timeout=10)
            s.xdotool("windowactivate", found.stdout.split()[0])
            self.assert_saver_comes_on("the saver stayed off while another program was in front")
        finally:
            other.terminate()
            other.wait(5)

        self.restore(main)
        s.wait_until("the menu back in front", menu_shown)
        self.assert_saver_stays_off("the saver came on after the game was back in front")

        s.xdotool("windowminimize", main)
        self.assert_saver_comes_on("the saver stayed off while the game was minimised")
        self.restore(main)
        s.wait_until("the menu back", menu_shown)
        self.assert_saver_stays_off("the saver came on after the restore")


class WindowNames(Desktop):
    def assert_carries_the_icon(self, window):
        got = icon_cardinals(self.session, window)
        expected = icon_file_cardinals(32) + icon_file_cardinals(48) + icon_file_cardinals(256)
        self.assertEqual(len(got), len(expected))
        self.assertTrue(got == expected, "_NET_WM_ICON is not the desktop entry's icon")

    def assert_names(self, window, caption):
        s = self.session
        self.assertIn("_NET_WM_NAME(UTF8_STRING)", xprop(s, window, "_NET_WM_NAME"))
        self.assertEqual(property_bytes(s, window, "_NET_WM_NAME"), caption.encode("utf-8"))
        self.assertIn("WM_NAME(STRING)", xprop(s, window, "WM_NAME"))
        self.assertEqual(property_bytes(s, window, "WM_NAME"), caption.encode("latin-1"))
        self.assertEqual(xprop(s, window, "WM_CLASS").strip(), 'WM_CLASS(STRING) = "zelmo", "zelmo"')

    def assert_dialog_of(self, window, main):
        s = self.session
        self.assertEqual(xprop(s, window, "WM_TRANSIENT_FOR").strip(),
                         "WM_TRANSIENT_FOR(WINDOW): window id # 0x%x" % main)
        self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", xprop(s, window, "_NET_WM_WINDOW_TYPE"))
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", xprop(s, window, "_NET_WM_STATE"))

    def test_the_windows_carry_the_icon_their_names_and_the_dialogs_their_owner(self):
        s = self.session
        self.start()
        self.through_title()
        main = self.window(MAIN)
        self.assert_names(main, MAIN)
        self.assert_carries_the_icon(main)
        self.assertIn("_NET_WM_WINDOW_TYPE_NORMAL", xprop(s, main, "_NET_WM_WINDOW_TYPE"))

        s.click(*on_menu((680 - 55) // 2 + 27, (585 - 55) // 2 - 15 + 27))
        s.wait_until("the help viewer", help_shown)
        viewer = self.window(HELP)
        self.assert_names(viewer, HELP)
        self.assert_carries_the_icon(viewer)
        self.assert_dialog_of(viewer, main)
        s.key("Escape")
        s.wait_until("the help viewer closed", lambda shot: not help_shown(shot))

        self.open_play_panel()
        self.press_start()
        time.sleep(0.5)
        self.ask()
        confirmation = self.window(CONFIRMATION)
        self.assert_names(confirmation, CONFIRMATION)
        self.assert_carries_the_icon(confirmation)
        self.assert_dialog_of(confirmation, main)


class NoticeNamesItself(Desktop):
    width, height = 999, 720

    def test_the_notice_carries_its_name_and_the_icon(self):
        self.start()
        plate = art("TFORMY.schild")
        stretch = plate.crop(plate.width // 4, plate.height - 20, plate.width // 2, 1).data
        self.session.wait_until("notice window", lambda shot: stretch in shot.data)
        notice = self.window("ZELMO - Hinweis")
        self.assertEqual(property_bytes(self.session, notice, "WM_NAME"), b"ZELMO - Hinweis")
        self.assertEqual(icon_cardinals(self.session, notice)[:2], [32, 32])
        self.session.key("Escape")


class SecondDisplay(Desktop):
    def test_a_second_copy_on_another_display_says_where_the_game_runs_and_ends(self):
        first = self.start()
        self.through_title()
        with Session(*SCREEN) as other:
            # The same login on a second display: one runtime folder, so one lock.
            env = dict(other.env, XDG_RUNTIME_DIR=self.session.runtime, SDL_AUDIODRIVER="dummy")
            started = time.monotonic()
            second = subprocess.run([str(first.program)], env=env, cwd=first.folder,
                                    capture_output=True, text=True, timeout=15)
            self.assertEqual(second.returncode, 0, second.stderr)
            self.assertLess(time.monotonic() - started, 5)
            self.assertIn("zelmo: already running on display %s\n" % self.session.display, second.stderr)
            self.assertEqual(other.windows(MAIN), [], "the second copy opened a window")
        self.assertIsNone(first.process.poll(), "the first copy keeps running")
        self.assertTrue(menu_shown(self.session.shot()))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--saver-state", required=True, help="the screen_saver_state tool")
    ARGS, rest = parser.parse_known_args()
    ARGS.screenshots = None
    ARGS.installed = False
    journeys.ARGS = ARGS
    run_journeys(rest)


if __name__ == "__main__":
    main()
