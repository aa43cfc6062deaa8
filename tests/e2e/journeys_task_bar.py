"""The game in full screen under window managers with a task bar (icewm, fluxbox), on a screen just
large enough and on a big one, and on a display without any window manager: the main window is in
the full-screen state and its bottom rows show the game, not the bar; the dialogs stay above it; and
the keyboard comes back to the main window when a dialog closes.

    python3 journeys_task_bar.py --binary build/zelmo --assets assets [-k name]
"""
import subprocess
import time
import unittest

import journeys
from journeys import HINT_COLOUR, art, shows
from zelmo_e2e import Game, Session

MAIN = "ZELMO \u00a0"
BAR_ROWS = 26  # what icewm's task bar covered of a screen-sized window
HELP_TITLE_BAR = (128, 128, 255)


class FullScreen(unittest.TestCase):
    window_manager = "icewm"
    width, height, scale = 1000, 720, 1

    def setUp(self):
        self.session = Session(self.width, self.height, self.window_manager)
        self.addCleanup(self.session.close)
        # The game's own pixels: its screen and where the panels lie on it.
        self.game_size = (self.width // self.scale, self.height // self.scale)
        self.menu = ((self.game_size[0] - 680) // 2, (self.game_size[1] - 585) // 2)
        self.play = ((self.game_size[0] - 1000) // 2, (self.game_size[1] - 720) // 2)
        self.game = None

    def tearDown(self):
        if self.game:
            self.game.stop()

    # Where a point of the game lies on the display, and whether a picture shows at a game point.
    def on_screen(self, x, y):
        return x * self.scale, y * self.scale

    def shows(self, shot, picture, x, y):
        return shows(shot, picture.enlarged(self.scale) if self.scale > 1 else picture, *self.on_screen(x, y))

    def menu_shown(self, shot):
        return self.shows(shot, art("TFORM1.neu"), self.menu[0] + (680 - 133) // 2, self.menu[1] + 250 - 25 - 62)

    def play_panel_shown(self, shot):
        return self.shows(shot, art("SCHILD").crop(0, 0, 197, 40), self.play[0] + 758, self.play[1] + 120)

    def help_shown(self, shot):
        x, y = self.on_screen((self.game_size[0] - 940) // 2 + 106, (self.game_size[1] - 585) // 2 + 26)
        return all(shot.pixel(x + dx, y) == HELP_TITLE_BAR for dx in range(0, 600 * self.scale, 50))

    def confirmation_shown(self, shot):
        return self.shows(shot, art("TFORME.Image1"), self.play[0] + 123 + (533 - 351) // 2,
                          self.play[1] + 136 + (533 - 225) // 2)

    def click(self, x, y):
        self.session.click(*self.on_screen(x, y))

    def start_at_the_menu(self):
        s = self.session
        self.game = Game(s, journeys.ARGS.binary)
        band = (self.game_size[1] // 2 + 150, self.game_size[1] // 2 + 180)

        def hint(shot):
            return any(shot.pixel(*self.on_screen(x, y)) == HINT_COLOUR
                       for y in range(*band) for x in range(self.game_size[0] // 3, 2 * self.game_size[0] // 3))

        s.wait_until("title hint", hint, timeout=30)
        self.click(self.game_size[0] // 2, 30)
        s.wait_until("menu", self.menu_shown)
        return s.windows(MAIN)[0]

    def open_help(self):
        # The menu may take the first click after the title for its own; the viewer opens on a later one.
        s = self.session
        deadline = time.monotonic() + 10
        while not self.help_shown(s.shot()):
            self.assertLess(time.monotonic(), deadline, "the help viewer did not open")
            self.click(self.menu[0] + (680 - 55) // 2 + 27, self.menu[1] + (585 - 55) // 2 - 15 + 27)
            time.sleep(1)

    def bottom_rows(self, shot):
        return shot.crop(0, self.height - BAR_ROWS, self.width, BAR_ROWS)

    def assert_full_screen_above_the_bar(self, main, bar):
        s = self.session
        state = subprocess.run(["xprop", "-id", str(main), "_NET_WM_STATE"], env=s.env, check=True,
                               capture_output=True, text=True).stdout
        self.assertIn("_NET_WM_STATE_FULLSCREEN", state)
        s.key("n")
        shot = s.wait_until("play panel", self.play_panel_shown)
        rows = self.bottom_rows(shot)
        covered = [i for i in range(0, len(bar.data), 3) if bar.data[i:i + 3] != b"\0\0\0"]
        same = sum(rows.data[i:i + 3] == bar.data[i:i + 3] for i in covered)
        self.assertLess(same, len(covered) // 10, "the task bar still shows over the game's bottom rows")
        # A click where the bar was reaches the game, which stays on the screen.
        s.click(self.width // 3, self.height - 5)
        time.sleep(0.8)
        self.assertTrue(self.play_panel_shown(s.shot()), "the click went to the task bar")

    def the_bar_alone(self):
        s = self.session
        shot = s.wait_until("the task bar", lambda shot: self.bottom_rows(shot).data.count(0) < 0.9 * self.width
                            * BAR_ROWS * 3)
        return self.bottom_rows(shot)

    def test_the_game_covers_the_bar_and_its_dialogs_stay_above_a_clicked_main_window(self):
        s = self.session
        bar = self.the_bar_alone()
        main = self.start_at_the_menu()

        self.open_help()
        self.click(20, self.game_size[1] - 40)  # the main window's black border, beside the menu
        time.sleep(0.8)
        self.assertTrue(self.help_shown(s.shot()), "the help viewer sank behind the main window")
        s.key("Escape")
        s.wait_until("the help viewer closed", lambda shot: not self.help_shown(shot) and self.menu_shown(shot))

        self.assert_full_screen_above_the_bar(main, bar)

        s.key("p")  # START, then the question whether to end the game
        time.sleep(0.5)
        s.key("Escape")
        s.wait_until("the confirmation", self.confirmation_shown)
        self.click(self.play[0] + 150, self.play[1] + 160)  # on the board, beside the question
        time.sleep(0.8)
        self.assertTrue(self.confirmation_shown(s.shot()), "the question sank behind the main window")
        s.key("Escape")  # the question's "no"
        s.wait_until("the question answered", lambda shot: not self.confirmation_shown(shot))


class FullScreenOnABigScreen(FullScreen):
    width, height, scale = 2560, 1440, 2


class FullScreenUnderFluxbox(FullScreen):
    window_manager = "fluxbox"


class WithoutAWindowManager(FullScreen):
    window_manager = None

    def test_the_keyboard_comes_back_to_the_main_window_when_the_help_viewer_closes(self):
        s = self.session
        self.start_at_the_menu()
        self.open_help()
        s.key("Escape")
        s.wait_until("the help viewer closed", lambda shot: not self.help_shown(shot) and self.menu_shown(shot))
        s.key("n")
        s.wait_until("the play panel, opened with the keyboard", self.play_panel_shown)

    test_the_game_covers_the_bar_and_its_dialogs_stay_above_a_clicked_main_window = None


if __name__ == "__main__":
    journeys.main()
